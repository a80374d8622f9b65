#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return kestrune::cli::RunCommandLine(arguments, std::cout, std::cerr);
}
