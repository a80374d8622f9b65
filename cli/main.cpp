/*
 * Makes the console show UTF-8, then runs the command line on the program's arguments and returns
 * its exit status.
 */
#include <iostream>

#include "cli/command_line.h"
#include "core/platform/console.h"

int main(int argc, char** argv) {
    kestrune::platform::ShowUtf8OutputInConsole();
    return kestrune::cli::RunCommandLine(kestrune::platform::Utf8Arguments(argc, argv), std::cout,
                                         std::cerr);
}
