// What a file on the disk was when the program last read or wrote it, so that a
// change made by another program since then is noticed before it is overwritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kestrune {

struct DiskState {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Modified{};
    std::size_t Hash = 0;  // of the bytes
};

// The state of the file at `path` that holds exactly `bytes`, as just read or written.
DiskState DiskStateOf(std::string_view path, std::string_view bytes);

enum class DiskChange {
    None,     // the file holds what was last read or written
    Changed,  // other bytes
    Gone,     // deleted or renamed away
};

// Looks at the file again. The same size and modification time count as unchanged;
// otherwise its bytes are read and compared by their hash, so a file that was only
// touched, or written back with the same bytes, counts as unchanged too. A file that
// appeared where there was none counts as changed.
DiskChange LookAgain(std::string_view path, const DiskState& known);

}  // namespace kestrune
