/*
 * Records a file's size, modification time and a hash of its bytes, and later compares the file on
 * disk against that record. LookAgain first compares only size and time, and reads the whole file
 * through ReadWholeFile only when they differ, letting the hash of the new bytes decide.
 */
#include "files/disk_state.h"

#include <functional>
#include <optional>
#include <string>

#include "files/file_reading.h"
#include "files/paths.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// Size and modification time of a regular file; Exists false for anything else.
DiskState Stat(std::string_view path) {
    DiskState state;
    const fs::path file = PathFromText(path);
    std::error_code error;
    // Folders, devices and missing paths all give Exists false, so LookAgain treats them like a
    // file that is gone.
    if (!fs::is_regular_file(file, error)) {
        return state;
    }
    state.Size = fs::file_size(file, error);
    if (error) {
        return state;
    }
    state.Modified = fs::last_write_time(file, error);
    // Exists is set only once both size and time were read; an earlier failure leaves Exists
    // false.
    state.Exists = !error;
    return state;
}

std::size_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace

DiskState DiskStateOf(std::string_view path, std::string_view bytes) {
    DiskState state = Stat(path);
    state.Hash = HashOf(bytes);
    return state;
}

DiskChange LookAgain(std::string_view path, const DiskState& known) {
    const DiskState now = Stat(path);
    if (!now.Exists) {
        // A file that was missing and is still missing is no change.
        return known.Exists ? DiskChange::Gone : DiskChange::None;
    }
    if (!known.Exists) {
        return DiskChange::Changed;
    }
    if (now.Size == known.Size && now.Modified == known.Modified) {
        return DiskChange::None;
    }
    // Read with ReadFileBytes' default limit, so a file grown past it counts as changed.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return DiskChange::Changed;  // there, but not readable as it was
    }
    return HashOf(*bytes) == known.Hash ? DiskChange::None : DiskChange::Changed;
}

}  // namespace kestrune
