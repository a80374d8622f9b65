// kestrune-cli: the spawn checker and the map renderer on the command line, with no
// window and no display.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "core/files/write_steps.h"

namespace kestrune::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // check: errors found; render: the picture not written
inline constexpr int kExitBadInput = 2;  // an input unreadable, or the arguments wrong

// Runs the command line whose arguments, after the program's name, are given;
// prints results to `out` and complaints to `err`, and gives the exit status.
int RunCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

// The commands, given the arguments after their names.
int RunCheck(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
int RunStats(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
int RunRender(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
// Render with the steps that write the picture's file given, which tests make fail.
int RunRender(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
              FileWriteSteps& steps);

// Says why the arguments of `command` are wrong and where to find help; gives
// kExitBadInput.
int ArgumentsWrong(std::string_view command, std::string_view why, std::ostream& err);

// What a command does before its own work: the exit status when its arguments are
// wrong (said on `err`) or ask for help (`help` printed to `out`), or nothing when
// the command goes on.
std::optional<int> HelpOrWrongArguments(std::string_view command, std::string_view help,
                                        const CommandArguments& parsed, std::ostream& out,
                                        std::ostream& err);

}  // namespace kestrune::cli
