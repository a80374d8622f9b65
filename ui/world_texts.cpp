/*
 * Builds the strings the window shows for the server's world: layer names and legends, map flag
 * lists and tooltips, item tooltips, file counts and file lists, and problem lines for other
 * files. Each function formats from the values passed in and keeps no state.
 */
#include "ui/world_texts.h"

#include <algorithm>
#include <array>

#include "core/files/paths.h"
#include "ui/problem_texts.h"
#include "ui/read_refusal_text.h"

namespace kestrune {

namespace {

// As "(12, 34)", the form every tooltip uses for a cell.
std::string CellWords(Cell cell) {
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

// The files of the world that ReadServerWorld looks for, includes aside.
constexpr std::size_t kWorldFiles = 6;

// The servers' directions, 0 facing up and each next one an eighth turn clockwise.
constexpr std::array<std::string_view, 8> kFacings = {"上", "右上", "右", "右下",
                                                      "下", "左下", "左", "左上"};

}  // namespace

std::string_view LayerName(WorldLayer layer) {
    switch (layer) {
        case WorldLayer::Gates:
            return "传送门";
        case WorldLayer::Npcs:
            return "NPC";
        case WorldLayer::Guards:
            return "守卫";
        case WorldLayer::SafeZones:
            return "安全区";
        case WorldLayer::Mines:
            return "矿区";
    }
    // For a value outside the enum's cases; the legend below does the same.
    return {};
}

std::string_view LayerLegend(WorldLayer layer) {
    switch (layer) {
        case WorldLayer::Gates:
            return "橙色菱形：传送门的起点，双击前往目标地图；蓝色空心菱形：传送门到达本图之处";
        case WorldLayer::Npcs:
            return "黄色圆点：商人和 NPC，旁边是名字";
        case WorldLayer::Guards:
            return "红色圆点：守卫，白线指向其朝向";
        case WorldLayer::SafeZones:
            return "绿色方块：回城点；淡绿色：安全区（SAFE 地图全图淡绿）";
        case WorldLayer::Mines:
            return "棕色：矿区地图（MINE）可挖矿的阻挡格";
    }
    return {};
}

// Only flags whose Known equals `known` are kept; flags SAFE and MUSIC with argument 3 give "SAFE
// MUSIC(3)".
std::string MapFlagsText(const MapDefinition& map, bool known) {
    std::string text;
    for (const MapFlag& flag : map.Flags) {
        if (flag.Known != known) {
            continue;
        }
        // A space only between flags, none before the first.
        text += text.empty() ? "" : " ";
        text += flag.Name;
        if (!flag.Argument.empty()) {
            text += "(" + flag.Argument + ")";
        }
    }
    return text;
}

std::string MapItemToolTip(const MapDefinition& map) {
    const std::string flags = MapFlagsText(map);
    const std::string ignored = MapFlagsText(map, false);
    // The ignored part is appended only when there is one.
    return "地图属性：" + (flags.empty() ? std::string("无") : flags) +
           (ignored.empty() ? "" : "；服务器忽略：" + ignored);
}

std::string GateHint(const Gate& gate) {
    return "传送门：通往 " + gate.ToMap + " " + CellWords(gate.To) + "（双击前往）";
}

std::string ArrivalHint(const Gate& gate) {
    return "传送门到达处：来自 " + gate.FromMap + " " + CellWords(gate.From) + "（双击前往）";
}

std::string NpcHint(const Npc& npc) {
    // Merchants get their own prefix; every other kind shares the NPC one.
    return (npc.Kind == NpcKind::Merchant ? "商人：" : "NPC：") + npc.Name + " " +
           CellWords(npc.At);
}

std::string GuardHint(const Guard& guard) {
    // A negative Direction becomes a huge size_t, so it and anything from 8 up take the unknown
    // word rather than indexing out of range.
    const auto facing = static_cast<std::size_t>(guard.Direction);
    return "守卫：" + guard.Name + " " + CellWords(guard.At) + "，朝向" +
           std::string(facing < kFacings.size() ? kFacings[facing] : "不明");
}

std::string StartPointHint(const StartPoint& point, std::int32_t safeZoneSize) {
    return "回城点 " + CellWords(point.At) + "：周围 " + std::to_string(safeZoneSize) +
           " 格内是安全区";
}

std::string WorldFilesText(const ServerWorld& world) {
    // MapInfo, StartPoint, Merchant, Npcs, GuardList and the setup file, and the files
    // that MapInfo's include lines name.
    const std::size_t lookedFor = kWorldFiles + world.MapInfoIncludes.size();
    return "文件 " + std::to_string(world.FilesRead.size()) + "/" + std::to_string(lookedFor);
}

// Lines for each file read, then each unreadable file, then each of the six fixed files found in
// neither list. An include file appears only if it was read or failed.
std::string WorldFilesToolTip(const ServerWorld& world, const ServerPaths& paths) {
    std::string text = "服务器文件（" + paths.Envir + "）";
    const auto line = [&text](std::string_view state, std::string_view path) {
        text += "\n";
        text += state;
        text += path;
    };
    for (const std::string& path : world.FilesRead) {
        line("已读：", path);
    }
    for (const FileFailure& failure : world.Failures) {
        line("无法读取：", failure.Path);
    }
    for (const std::string* path : {&paths.MapInfo, &paths.StartPoint, &paths.Merchant, &paths.Npcs,
                                    &paths.GuardList, &paths.Setup}) {
        // Matched by exact path string against both lists.
        const bool read = std::ranges::find(world.FilesRead, *path) != world.FilesRead.end();
        const bool failed = std::ranges::any_of(
            world.Failures, [path](const FileFailure& failure) { return failure.Path == *path; });
        if (!read && !failed) {
            line("未找到：", *path);
        }
    }
    return text;
}

std::string UnreadableFilesText(const std::vector<FileFailure>& failures) {
    std::string text = "以下服务器文件存在但无法读取，地图上不显示其内容：";
    for (const FileFailure& failure : failures) {
        // Each failure on its own line with the reason ReadRefusalText gives for it.
        text += "\r\n" + failure.Path + "：" + ReadRefusalText(failure.Failure);
    }
    return text;
}

std::string OtherFileProblemLine(const FileProblem& problem) {
    // FileNameOf shortens the path for the list before the line number and problem text.
    return FileNameOf(problem.File) + " 第 " + std::to_string(problem.Line) + " 行  " +
           ProblemLine(problem.Code);
}

std::string OtherFilesCountText(std::size_t problems) {
    // Empty for zero, so the status bar adds nothing when other files have no problems.
    return problems == 0 ? std::string() : "  其他文件 " + std::to_string(problems);
}

std::string IncludeMissingText(std::string_view path) {
    return "包含的文件不存在：" + std::string(path);
}

}  // namespace kestrune
