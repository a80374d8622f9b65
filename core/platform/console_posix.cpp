/*
 * Copies the arguments after the program's name unchanged, and the console needs no setup.
 */
#include <algorithm>

#include "platform/console.h"

namespace kestrune::platform {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

void ShowUtf8OutputInConsole() {}

}  // namespace kestrune::platform
