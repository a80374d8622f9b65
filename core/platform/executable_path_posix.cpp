#include "platform/executable_path.h"

namespace kestrune::platform {

// Linux names the executable in /proc; elsewhere the link is missing and the
// path stays empty.
std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

}  // namespace kestrune::platform
