// Why a map is not shown, in the window's words.
#pragma once

#include <string>

#include "core/map/map_grid.h"

namespace kestrune {

// "找不到地图文件：<path>" and so on; empty for a map that is shown.
std::string MapRefusalText(const MapLoadResult& result);

}  // namespace kestrune
