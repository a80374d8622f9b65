// How the window names a spawn of the list in menus and tooltips: by its monster,
// count and line number, so that spawns on one cell can be told apart.
#pragma once

#include <QTextBlock>
#include <string>
#include <vector>

#include "core/map/map_walls.h"

namespace kestrune {

// "鸡 2只（第 12 行）".
std::string SpawnName(const QTextBlock& line);

// One line for each spawn: "鸡  数量 2  范围 5  时间 60  第 12 行", and, on a map whose
// walls are given, "  预计放不下 1.5 只" where the server is expected never to place
// some of its monsters.
std::string StackHint(const std::vector<QTextBlock>& stack, const MapWalls* walls);

}  // namespace kestrune
