#include "platform/executable_path.h"

#include <windows.h>

#include <string>

namespace kestrune::platform {

std::filesystem::path ExecutablePath() {
    // GetModuleFileNameW fills the buffer to the brim when the path is longer,
    // so the buffer grows until the path fits with room to spare.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD capacity = static_cast<DWORD>(path.size());
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
        if (length == 0) {
            return {};
        }
        if (length < capacity) {
            path.resize(length);
            return std::filesystem::path(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace kestrune::platform
