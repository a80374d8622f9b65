#include "platform/file_open.h"

namespace kestrune::platform {

std::FILE* OpenForReading(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"rb");
}

}  // namespace kestrune::platform
