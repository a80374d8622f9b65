// The editing session: which map item is shown, which monster is chosen and which
// item the last header line named, with the rules that turn a click on the map into
// the lines that go at the end of the spawn list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/map_entry.h"

namespace kestrune {

struct EditorState {
    std::string CurrentMapFile;   // map file name of the shown map item
    std::string CurrentMapName;   // map name written into spawn lines
    std::string CurrentMapEntry;  // the shown map item as listed
    std::string CurrentMonster;   // the chosen monster-list item
    std::string LastHeaderEntry;  // map item of the last header line written
};

// The fields of a spawn as typed into the window, written into the line unchanged.
struct SpawnFields {
    std::string_view Range;
    std::string_view Count;
    std::string_view Time;
};

class EditingSession {
public:
    // The map of this item is now shown: spawns go onto it under its names.
    void ShowMap(std::string_view mapItem, const MapEntry& entry);

    // The chosen item's map could not be shown: no spawn is placed until a map is,
    // so that none lands on the old picture under the new item's names. The item
    // shown before stays the shown one.
    void ShowNoMap();

    void ChooseMonster(std::string_view monster);

    // The map name of the shown item, also while its file cannot be shown; "" before
    // any item is shown.
    const std::string& ShownMapName() const { return ShownMapName_; }

    // True when a map is shown and a monster is chosen.
    bool CanPlaceSpawn() const;

    // The header line due before the next placement (";" + map item + CR LF), or ""
    // when the shown item already has one. Nothing resets the last header's item:
    // after an undo or a clear that took the header away, the next click on the same
    // item writes none.
    std::string TakeHeaderLine();

    // The line of a spawn on the shown map, "map x y monster range count time" +
    // CR LF, fields as typed.
    std::string SpawnLine(std::int32_t x, std::int32_t y, const SpawnFields& fields) const;

    // What a click on cell (x, y) adds to the end of a list: the header line when one
    // is due (also when no spawn can be placed), then the spawn line; a line break
    // first when the list's last line has none. "" when nothing is added.
    std::string TakeClickLines(std::int32_t x, std::int32_t y, const SpawnFields& fields,
                               bool listEndsWithLineBreak);

    const EditorState& State() const { return State_; }

private:
    EditorState State_;
    std::string ShownMapName_;
};

}  // namespace kestrune
