#include "file_open.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace kestrune::platform {

std::FILE* OpenForReading(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"rb");
}

// The C runtime's fopen knows no "x" mode everywhere, so the file is created
// exclusively by its descriptor and then opened as a stream on it.
std::FILE* CreateNewFile(const std::filesystem::path& path) {
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor == -1) {
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr) {
        _close(descriptor);
    }
    return file;
}

}  // namespace kestrune::platform
