// Whether the process may write a file, asked before choosing where to keep one.
#pragma once

#include <string_view>

namespace kestrune {

// True when a whole-file write to `path` may succeed: the folder that holds it
// exists and the process may make files in it, and a file already there may be
// written too.
bool MayWriteFile(std::string_view path);

}  // namespace kestrune
