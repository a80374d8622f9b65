// Finding the content of a save that broke off while it wrote over a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The path of the complete new content that a save of the file at `path` left
// beside it ("NAME.kestrune-bak", beside the file its symbolic links end at)
// when writing over the file itself failed or was cut short; nothing when there
// is none. The file itself may then hold only part of that content.
std::optional<std::string> InterruptedSaveCopy(std::string_view path);

}  // namespace kestrune
