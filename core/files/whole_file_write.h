// Replacing a file's content whole, safely: all or nothing, keeping the file's identity.
#pragma once

#include <string>
#include <string_view>

#include "files/write_steps.h"

namespace kestrune {

struct WriteOutcome {
    bool Ok = true;
    // Why the write failed, for the user: the failed step in Chinese, the file or
    // folder it failed on, and the system's reason.
    std::string Reason;
};

// Creates or replaces the file with exactly these bytes, keeping what makes it
// the same file. A symbolic link stays and the file it ends at gets the bytes.
// The bytes go to a new file beside the target, which is flushed to the disk
// and given the target's permissions (and owner and group where the process
// may set them), then takes the target's name, and the folder is flushed too.
// A failed write leaves the old file as it was and no new file behind. A file
// with several hard links is written over in place instead, once the complete
// copy beside it is on the disk, so that every name keeps it; should that fail,
// the copy stays and the reason names it.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps);

}  // namespace kestrune
