// The spawn checker's problems in the window's words: one Chinese text per problem
// code, for the marked lines' tooltips, the problem list and the status bar.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/spawns/checker.h"

namespace kestrune {

// "错误" or "警告".
std::string_view LevelText(ProblemLevel level);

// What is wrong with the line and what the server makes of it.
std::string_view ProblemText(ProblemCode code);

// The level and the text: "错误：地图不在 MapInfo 文件中".
std::string ProblemLine(ProblemCode code);

// "错误 3  警告 5".
std::string ProblemCountsText(std::size_t errors, std::size_t warnings);

}  // namespace kestrune
