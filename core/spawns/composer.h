// The spawn list: header lines, spawn lines, the running total and its status text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

// The program-wide state shared by the window's handlers.
struct EditorState {
    std::string CurrentMapFile;   // map file name of the shown map item
    std::string CurrentMapName;   // map name written into spawn lines
    std::string CurrentMapEntry;  // the shown map item as listed
    std::int32_t SpawnTotal = 0;  // monsters of the shown map's spawn lines
    std::string CurrentMonster;   // the chosen monster-list item
    std::string LastHeaderEntry;  // map item of the last header line written
};

// ";" + map item + CR LF when the shown item has no header yet, else "".
std::string TakeHeaderLine(EditorState& state);

// True when a map file and a monster are chosen.
bool CanPlaceSpawn(const EditorState& state);

// "map x y monster range count time" + CR LF, fields as given.
std::string ComposeSpawnLine(const EditorState& state, std::int32_t x, std::int32_t y,
                             std::string_view rangeText, std::string_view countText,
                             std::string_view timeText);

// The status text for the current total.
std::string ComposeTotalText(const EditorState& state);

}  // namespace kestrune
