// Replacing a file by another in one step, so that the name always holds either
// the old file or the new one, never a part of one.
#pragma once

#include <filesystem>
#include <system_error>

namespace kestrune::platform {

// Gives `from` the name `to`, replacing a file of that name; a folder of that
// name is never replaced.
std::error_code ReplaceAtomically(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

}  // namespace kestrune::platform
