// Why a map is not shown, or how it was read, in the window's words.
#pragma once

#include <string>

#include "core/map/map_grid.h"

namespace kestrune {

// "找不到地图文件：<path>" and so on; empty for a map that is shown.
std::string MapRefusalText(const MapLoadResult& result);

// "按文件大小读作 36 字节记录（文件头标明 14 字节）" for a map read with the record
// kind its size fits rather than the one its header names; empty otherwise.
std::string MapKindNoteText(const MapLoadResult& result);

}  // namespace kestrune
