// The editing session: which map is shown, which monster is chosen, the running
// total and the last header line, with the rules that tie them together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/map_entry.h"
#include "spawns/composer.h"

namespace kestrune {

class EditingSession {
public:
    // The map of this item is now shown: spawns go onto it under its names.
    void ShowMap(std::string_view mapItem, const MapEntry& entry);

    // The chosen item's map could not be shown: no spawn is placed until a map is,
    // so that none lands on the old picture under the new item's names.
    void ShowNoMap();

    void ChooseMonster(std::string_view monster);

    // The header line due before the next placement (";" + map item + CR LF), or ""
    // when the shown item already has one.
    std::string TakeHeaderLine();

    // True when a map is shown and a monster is chosen.
    bool CanPlaceSpawn() const;

    // The line of a spawn on the shown map, fields as typed.
    std::string PlaceSpawn(std::int32_t x, std::int32_t y, std::string_view rangeText,
                           std::string_view countText, std::string_view timeText) const;

    // The shown map's spawn lines now hold this many monsters.
    void CountSpawns(std::int32_t total);

    // The status text: the shown map item and its total.
    std::string TotalText() const;

    const EditorState& State() const { return State_; }

private:
    EditorState State_;
};

}  // namespace kestrune
