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
    NotRegular,       // a FIFO, device or the like, never replaced by a file
    ReadOnly,         // the process may not write the file; nothing was written
    CreateCopy,       // no new file can be made beside the target
    OwnerNotKept,     // the new file cannot get the target's owner and group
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
// A file the process may not write is refused before anything is written. The
// bytes go to a new hidden file beside the target (".NAME.kestrune-<process
// id>-<hex>.tmp"), which gets the target's owner and group (refused when they
// cannot be kept) and permissions, is flushed to the disk, then takes the
// target's name, and the folder is flushed too. A failed write leaves the old
// file as it was and no new file behind. Such hidden files that a save which no
// longer runs left behind are removed first.
// A file with several hard links is written over in place instead, so that every
// name keeps it: first the complete new content becomes the visible copy
// "NAME.kestrune-bak" on the disk, then the file is written and flushed, then
// the copy goes. Should the write over the file fail, the copy stays and the
// outcome names it. A successful save also removes a copy that an earlier one
// left.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps);

}  // namespace kestrune
