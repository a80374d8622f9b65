/*
 * Sends the program's arguments to one of the commands, and holds the argument-error and help
 * handling that every command shares. RunCommandLine looks only at the first argument. Top-level
 * help and version go to `out`, a known command name passes the remaining arguments to that
 * command's runner, and anything else ends in ArgumentsWrong. Each command parses its own
 * arguments and then calls HelpOrWrongArguments before doing its own work.
 */
#include "cli/command_line.h"

#include <string_view>

namespace kestrune::cli {

namespace {

constexpr std::string_view kUsage =
    R"(Usage: kestrune-cli COMMAND [OPTION]... [ARGUMENT]...
Check and count spawn lists and draw map files of a legend-style game server, with no window.

Commands:
  check    check spawn lists as the game server reads them
  render   write the picture of a map file as a PNG image
  stats    print what each map and each monster of spawn lists holds

Options:
  -h, --help     show this help and exit
      --version  show the version and exit

Run 'kestrune-cli COMMAND --help' for the options of a command.
)";

}  // namespace

int ArgumentsWrong(std::string_view command, std::string_view why, std::ostream& err) {
    // With no command the name is the program alone, so the hint reads 'kestrune-cli --help'; with
    // "render" both the message and the hint say 'kestrune-cli render'.
    const std::string name =
        command.empty() ? "kestrune-cli" : "kestrune-cli " + std::string(command);
    err << name << ": " << why << "\nTry '" << name << " --help' for more information.\n";
    return kExitBadInput;
}

std::optional<int> HelpOrWrongArguments(std::string_view command, std::string_view help,
                                        const CommandArguments& parsed, std::ostream& out,
                                        std::ostream& err) {
    // A parse error is checked before --help, so arguments holding both an unknown option and -h
    // report the error and give kExitBadInput.
    if (!parsed.Error.empty()) {
        return ArgumentsWrong(command, parsed.Error, err);
    }
    if (parsed.Help) {
        out << help;
        return kExitOk;
    }
    return std::nullopt;
}

int RunCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) {
        return ArgumentsWrong("", "no command given", err);
    }
    // Only the first argument is matched here, so a -h or --version that follows a command name
    // goes to that command's own parser.
    const std::string& command = arguments.front();
    if (command == "-h" || command == "--help") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        out << "kestrune-cli " << KESTRUNE_VERSION << "\n";
        return kExitOk;
    }
    if (command == "check") {
        return RunCheck(arguments.subspan(1), out, err);
    }
    if (command == "render") {
        return RunRender(arguments.subspan(1), out, err);
    }
    if (command == "stats") {
        return RunStats(arguments.subspan(1), out, err);
    }
    // Anything else that starts the arguments, an unknown option included, is reported as an
    // unknown command.
    return ArgumentsWrong("", "unknown command '" + command + "'", err);
}

}  // namespace kestrune::cli
