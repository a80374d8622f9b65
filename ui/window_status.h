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
    // The shown map item's total; it also names the current spawn file, and says when
    // a setting cannot be stored.
    kTotalPart = 3,
};

// "<map item>      总计刷新怪物数量：<total>只".
std::string TotalText(std::string_view mapItem, std::int32_t total);

}  // namespace kestrune
