// Why a file was not written, in kestrune-cli's words.
#pragma once

#include <string>

#include "core/files/whole_file_write.h"

namespace kestrune::cli {

// The failed step in English, the file or folder it failed on and the system's
// reason: "cannot replace '<path>': <reason>", followed by where the new content
// was kept when there is a copy; empty for a write that succeeded.
std::string WriteFailureText(const WriteOutcome& outcome);

}  // namespace kestrune::cli
