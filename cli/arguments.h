// The options and operands of one command of the command line, read in the manner
// of common command-line tools: "--name VALUE" or "--name=VALUE", flags without a
// value, "-h" or "--help" anywhere, and "--" before operands that start with "-".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrune::cli {

struct KnownOption {
    std::string_view Name;  // without the leading "--"
    bool TakesValue = false;
};

struct CommandArguments {
    std::unordered_map<std::string, std::string> Options;  // by name; "" for a flag
    std::vector<std::string> Operands;
    bool Help = false;
    std::string Error;  // why the arguments are wrong; empty when they are not
};

// Reads the arguments after the command's name. A repeated option keeps its last value.
CommandArguments ParseArguments(std::span<const std::string> arguments,
                                std::span<const KnownOption> options);

}  // namespace kestrune::cli
