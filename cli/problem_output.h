// The problems kestrune-cli check found, printed as text, as JSON or as SARIF 2.1.0
// (the format code review tools take: each problem a result whose rule is its code).
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "core/spawns/world_checker.h"

namespace kestrune::cli {

enum class ProblemFormat { Text, Json, Sarif };

// The format of this name: "text", "json" or "sarif"; nothing for another name.
std::optional<ProblemFormat> ProblemFormatNamed(std::string_view name);

// Text: one line per problem, "FILE:LINE: error|warning: CODE: message". JSON: an
// array of one object per problem, with file, line, level, code and message. SARIF:
// one run of kestrune-cli whose results carry the code as ruleId, the level, the
// message and the file's path and line.
void WriteProblems(std::ostream& out, std::span<const FileProblem> problems, ProblemFormat format);

}  // namespace kestrune::cli
