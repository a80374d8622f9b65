// The status bar's parts by what they show, and the texts the window puts there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

enum StatusPart : int {
    kPaddingPart = 0,
    // The spawn checker's counts of errors and warnings; a click lists the problems.
    kProblemCountsPart = 1,
    kZoomPart = 2,
    // How many of the server's files beside the spawn list were read; its tooltip
    // names them.
    kWorldFilesPart = 3,
    // The shown map item, its flags and its total; it also names the current spawn
    // file, and says when a setting cannot be stored.
    kTotalPart = 4,
};

// "<map item>  <notes>      总计刷新怪物数量：<total>只", the notes being the map's
// flags and how it was read, without their space when there are none.
std::string TotalText(std::string_view mapItem, std::string_view notes, std::int32_t total);

}  // namespace kestrune
