// The editing session: which map item is shown, which monster is chosen and which
// item the last header line named, with the rules that turn a click on the map into
// the lines that go into the spawn list: at its end, or in the form of the map's
// lines after the last of them.
#pragma once

#include <cstdint>
#include <optional>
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

// Why a click places no spawn.
enum class ClickRefusal {
    NoMap,      // no map is shown (none chosen yet, or the chosen one cannot be read)
    NoMonster,  // no monster is chosen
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
    // What keeps a click from placing a spawn; nothing when it can.
    std::optional<ClickRefusal> WhyNoSpawn() const;

    // The header line due before the next placement (";" + map item + CR LF), or ""
    // when the shown item already has one. Nothing resets the last header's item:
    // after an undo or a clear that took the header away, the next click on the same
    // item writes none.
    std::string TakeHeaderLine();

    // The line of a spawn on the shown map, "map x y monster range count time" +
    // CR LF, fields as typed.
    std::string SpawnLine(std::int32_t x, std::int32_t y, const SpawnFields& fields) const;

    // The line of a spawn on the shown map in the form of `neighbour`, a line of the
    // same map with at least seven fields: its map name as it spells it, its blanks
    // between and around the fields and its fields after the seventh stay; no line end.
    std::string SpawnLineLike(std::string_view neighbour, std::int32_t x, std::int32_t y,
                              const SpawnFields& fields) const;

    // What a click on cell (x, y) adds to a list. `mapsLastLine` is the last spawn line
    // of the shown map in a list read from a file, nothing otherwise (a list composed by
    // clicks grows at its end only). With it, the spawn line goes right after that line
    // in its form; without, as TakeClickLines adds it at the end.
    struct ClickLines {
        bool AfterMapsLastLine = false;
        std::string Text;  // "" when no spawn can be placed
    };
    ClickLines TakeClick(std::int32_t x, std::int32_t y, const SpawnFields& fields,
                         std::optional<std::string_view> mapsLastLine, bool listEndsWithLineBreak);

    // What a click on cell (x, y) adds to the end of a list: the header line when one
    // is due, then the spawn line; a line break first when the list's last line has
    // none. "" when no spawn can be placed: then no header is written either.
    std::string TakeClickLines(std::int32_t x, std::int32_t y, const SpawnFields& fields,
                               bool listEndsWithLineBreak);

    const EditorState& State() const { return State_; }

private:
    EditorState State_;
    std::string ShownMapName_;
};

}  // namespace kestrune
