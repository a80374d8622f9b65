// The server's world in the window's words: the layers and their legends, the items'
// tooltips on the map, the maps' flags, the files read, and the problems of files
// other than the edited list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/server_folders.h"
#include "core/server/server_world.h"
#include "core/spawns/world_checker.h"
#include "ui/world_layer.h"

namespace kestrune {

// "传送门", "NPC", "守卫", "安全区", "矿区".
std::string_view LayerName(WorldLayer layer);
// What the layer's markers and colours mean.
std::string_view LayerLegend(WorldLayer layer);

// The map's flags that the servers know (or, with `known` false, those they ignore) as
// written, space-separated: "SAFE MUSIC(3)"; "" for none.
std::string MapFlagsText(const MapDefinition& map, bool known = true);
// The map list item's tooltip: "地图属性：SAFE MUSIC(3)", or that there are none, and
// the flags the servers ignore.
std::string MapItemToolTip(const MapDefinition& map);

// The tooltips of the items on the map.
std::string GateHint(const Gate& gate);
std::string ArrivalHint(const Gate& gate);
std::string NpcHint(const Npc& npc);
std::string GuardHint(const Guard& guard);
std::string StartPointHint(const StartPoint& point, std::int32_t safeZoneSize);

// The status bar's count of the world's files read of those looked for: "文件 5/6".
std::string WorldFilesText(const ServerWorld& world);
// Each file looked for, read, not there or unreadable, one a line.
std::string WorldFilesToolTip(const ServerWorld& world, const ServerPaths& paths);
// The message naming the files that are there but cannot be read, and why.
std::string UnreadableFilesText(const std::vector<FileFailure>& failures);
inline constexpr std::string_view kUnreadableFilesTitle = "服务器文件无法读取";

// A problem of another file in the problem list: "MapInfo.txt 第 9 行  错误：…".
std::string OtherFileProblemLine(const FileProblem& problem);
// After the counts in the status bar: "  其他文件 7", or "" for none.
std::string OtherFilesCountText(std::size_t problems);

// The message for an include line whose file is not there.
std::string IncludeMissingText(std::string_view path);
inline constexpr std::string_view kIncludeMissingTitle = "打开包含的文件";

}  // namespace kestrune
