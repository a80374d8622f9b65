// The running program's own file, as the system names it.
#pragma once

#include <filesystem>

namespace kestrune::platform {

// The path of the running executable, or an empty path when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace kestrune::platform
