// Why an input file gives no bytes, in English for kestrune-cli's messages.
#pragma once

#include <string>

#include "core/files/file_reading.h"

namespace kestrune::cli {

// The reason alone, such as "Is a directory", "not a regular file (a FIFO)" or
// "larger than 256 MiB": the system's own words where it gave a reason.
std::string ReadFailureText(const ReadFailure& failure);

}  // namespace kestrune::cli
