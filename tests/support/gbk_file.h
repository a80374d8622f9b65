// Writes fixture text files the way the game server stores them: GBK bytes.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace kestrune::testing {

// Encodes the UTF-8 text as GBK, writes it to `name` in the folder and returns its path.
std::string WriteGbkFile(const TempFolder& folder, std::string_view name, std::string_view text);

}  // namespace kestrune::testing
