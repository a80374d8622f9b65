// The options that ask the program about itself (--help, --version): answered on
// standard output before any window or display is needed.
#pragma once

#include <optional>
#include <ostream>

namespace kestrune {

// When the first argument asks for help or the version, prints the answer and
// gives the exit status; otherwise nothing, and the program starts.
std::optional<int> AnswerInformationOption(int argc, char** argv, std::ostream& out);

}  // namespace kestrune
