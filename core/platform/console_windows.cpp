/*
 * Rebuilds the arguments from the UTF-16 command line and turns each into UTF-8 through
 * TextFromPath. It also switches console output to UTF-8.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <filesystem>

#include "files/paths.h"
#include "platform/console.h"

namespace kestrune::platform {

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Entry 0 is the program's name; a failed split leaves no arguments.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(TextFromPath(std::filesystem::path(wide[i])));
    }
    LocalFree(wide);
    return arguments;
}

void ShowUtf8OutputInConsole() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace kestrune::platform
