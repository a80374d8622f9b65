/*
 * Answers help and version requests from the first argument alone, writing to the given stream
 * before any toolkit starts; later arguments are never looked at.
 */
#include "app/information_options.h"

#include <string_view>

namespace kestrune {

namespace {

constexpr std::string_view kUsage =
    R"(Usage: kestrune [OPTION]...
Place monster spawns on the maps of a legend-style game server: open the server's
map list, monster table and map files, click on a map to add spawn lines, and save
the server's monster-generation list.

Options:
  -h, --help     show this help and exit
      --version  show the version and exit
)";

}  // namespace

std::optional<int> AnswerInformationOption(int argc, char** argv, std::ostream& out) {
    if (argc < 2) {
        return std::nullopt;
    }
    // Only argv[1] is compared, so an unknown option, or a help option in a later position, leaves
    // the program to start normally.
    const std::string_view option = argv[1];
    if (option == "-h" || option == "--help") {
        out << kUsage;
        return 0;
    }
    if (option == "--version") {
        out << "kestrune " << KESTRUNE_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

}  // namespace kestrune
