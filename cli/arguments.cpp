/*
 * Turns the words after a command's name into a CommandArguments: each word is taken as an
 * operand, "--", a help switch, or a "--name" option checked against the caller's KnownOption
 * list. A word after a value-taking option is used as that option's value. The first error stops
 * the reading, and the result returns whatever was gathered up to that point.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace kestrune::cli {

namespace {

// A linear search by exact name, so the name must come without its leading "--". It returns
// nullptr when no option matches.
const KnownOption* FindOption(std::span<const KnownOption> options, std::string_view name) {
    const auto found =
        std::ranges::find_if(options, [&](const KnownOption& known) { return known.Name == name; });
    return found == options.end() ? nullptr : &*found;
}

}  // namespace

CommandArguments ParseArguments(std::span<const std::string> arguments,
                                std::span<const KnownOption> options) {
    CommandArguments parsed;
    bool operandsOnly = false;
    // The loop ends at the first error, so any words after a bad one are never looked at.
    for (std::size_t i = 0; i < arguments.size() && parsed.Error.empty(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" counts as an operand, as does every word after "--", including "-h".
        if (operandsOnly || !argument.starts_with('-') || argument == "-") {
            parsed.Operands.push_back(argument);
        } else if (argument == "--") {
            operandsOnly = true;
        } else if (argument == "-h" || argument == "--help") {
            parsed.Help = true;
        } else {
            // Drops the two leading characters. A single-dash word other than "-h" gets known ==
            // nullptr below and is reported as an unknown option. With no '=', substr(0, npos)
            // keeps the whole name.
            const std::string_view text = std::string_view(argument).substr(2);
            const std::size_t equals = text.find('=');
            const std::string name(text.substr(0, equals));
            const KnownOption* known =
                argument.starts_with("--") ? FindOption(options, name) : nullptr;
            if (!known) {
                parsed.Error = "unknown option '" + argument + "'";
            } else if (!known->TakesValue) {
                if (equals != std::string_view::npos) {
                    parsed.Error = "option '--" + name + "' takes no value";
                }
                // A flag is stored as "", so callers test for it with contains().
                parsed.Options[name] = "";
            } else if (equals != std::string_view::npos) {
                parsed.Options[name] = text.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Takes the next word as the value even when it starts with "-". For example,
                // {"--format", "-h"} gives format "-h" and does not set Help. The ++i stops that
                // word from being read again.
                parsed.Options[name] = arguments[++i];
            } else {
                parsed.Error = "option '--" + name + "' needs a value";
            }
        }
    }
    return parsed;
}

}  // namespace kestrune::cli
