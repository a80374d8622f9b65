// Paths that name no regular file, for the tests of every reader: opening one must
// be refused at once, never wait for a writer nor read without end.
#pragma once

#include <string>
#include <vector>

#include "core/files/file_reading.h"
#include "tests/support/temp_folder.h"

namespace kestrune::testing {

struct NonRegularInput {
    const char* What;
    std::string Path;
    FileKind Kind;
};

// A folder, and on POSIX systems a FIFO without a writer (made in `folder`) and
// /dev/zero, which gives bytes without end.
std::vector<NonRegularInput> NonRegularInputs(const TempFolder& folder);

}  // namespace kestrune::testing
