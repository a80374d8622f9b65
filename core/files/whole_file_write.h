// Replacing a file's content whole, safely: all or nothing, keeping the file's identity.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "files/write_steps.h"

namespace kestrune {

// The step of a whole-file write that failed.
enum class WriteFailure {
    None,
    NoFileName,       // the path names no file
    FindTarget,       // its symbolic links cannot be followed, or it is a folder
    CreateCopy,       // no new file can be made beside the target
    CopyPermissions,  // the new file cannot get the target's permissions
    Write,            // the bytes cannot be written, or the file closed
    Sync,             // the bytes cannot be flushed to the disk
    OpenHardLinked,   // a file with several hard links cannot be opened to write over
    Replace,          // the new file cannot take the target's name
    SyncFolder,       // the folder cannot be flushed to the disk
};

struct WriteOutcome {
    bool Ok = true;
    WriteFailure Failure = WriteFailure::None;
    std::filesystem::path Path;  // the file or folder the failed step worked on
    std::error_code Error;       // the system's reason; none for NoFileName
    // The complete new content, kept beside a hard-linked file that could not be
    // written over; empty otherwise.
    std::filesystem::path KeptCopy;
};

// Creates or replaces the file with exactly these bytes, keeping what makes it
// the same file. A symbolic link stays and the file it ends at gets the bytes.
// The bytes go to a new file beside the target, which is flushed to the disk
// and given the target's permissions (and owner and group where the process
// may set them), then takes the target's name, and the folder is flushed too.
// A failed write leaves the old file as it was and no new file behind. A file
// with several hard links is written over in place instead, once the complete
// copy beside it is on the disk, so that every name keeps it; should that fail,
// the copy stays and the outcome names it.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps);

}  // namespace kestrune
