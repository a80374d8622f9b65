// How the window names a spawn of the list in menus and tooltips: by its monster,
// count and line number, so that spawns on one cell can be told apart.
#pragma once

#include <QTextBlock>
#include <string>
#include <vector>

namespace kestrune {

// "鸡 2只（第 12 行）".
std::string SpawnName(const QTextBlock& line);

// One line for each spawn: "鸡  数量 2  范围 5  时间 60  第 12 行".
std::string StackHint(const std::vector<QTextBlock>& stack);

}  // namespace kestrune
