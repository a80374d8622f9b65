// The flags after a map's header that the servers act on.
#pragma once

#include <string_view>

namespace kestrune {

// True for a flag that the servers' MapInfo loader acts on, letter case aside:
// "SAFE", "MUSIC(3)", "NORECONNECT(3)", "L40" (the level a player needs) and so on.
// A flag it does not know ("SHOP", "FB", "NOTHORSE") it skips without a word.
bool IsKnownMapFlag(std::string_view flag);

}  // namespace kestrune
