// The caption that the map shows beside a spawn.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// Two lines: the monster, then the count as written and the counter word: "鸡\r\n2只".
std::string SpawnCaption(std::string_view monster, std::string_view countText);

}  // namespace kestrune
