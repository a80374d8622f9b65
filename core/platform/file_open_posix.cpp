#include "platform/file_open.h"

namespace kestrune::platform {

std::FILE* OpenForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
}

}  // namespace kestrune::platform
