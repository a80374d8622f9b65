// The caption that the map shows beside a spawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/spawns/spawn_marks.h"

namespace kestrune {

// Two lines: the monster, then the count as written and the counter word: "鸡\r\n2只".
std::string SpawnCaption(std::string_view monster, std::string_view countText);

// The one caption of spawns that share a centre, so that none is written over another:
// a single spawn's SpawnCaption; two, a line each ("鸡 2只"); more, the first and how
// many more ("鸡 2只", "+3").
std::string StackCaption(const std::vector<const SpawnMark*>& stack);

}  // namespace kestrune
