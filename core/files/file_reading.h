// Reading files whole: their bytes, or their lines as text. Only regular files are
// read, opened without waiting (a FIFO without a writer, a device) and only up to a
// size limit, so that no path given by a user can hang the program or exhaust its
// memory; a refused file says why.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_open.h"

namespace kestrune {

using platform::FileKind;

// The largest text file read: the server's lists are a few MiB at most.
inline constexpr std::uint64_t kLargestTextFile = std::uint64_t{256} << 20;

// Why a file gives no bytes.
enum class ReadRefusal {
    None,        // it gives them
    NotFound,    // nothing at the path
    NotRegular,  // a folder, FIFO, device, socket or other such thing
    TooLarge,    // more bytes than the limit
    Unreadable,  // the system refused to open or read it
};

struct ReadFailure {
    ReadRefusal Refusal = ReadRefusal::None;
    FileKind Kind = FileKind::Regular;  // what the path names, for NotRegular
    std::uint64_t Limit = 0;            // the limit in bytes, for TooLarge
    std::error_code Error;              // the system's reason, where it gave one
};

// What a reader gives: the value, or why the file gave none.
template <typename T>
struct ReadResult {
    ReadFailure Failure;
    T Value{};

    bool Ok() const { return Failure.Refusal == ReadRefusal::None; }
    std::optional<T> Optional() && {
        return Ok() ? std::optional<T>(std::move(Value)) : std::nullopt;
    }
};

// Why OpenRegularFile gave no open file; Refusal None when it gave one.
ReadFailure OpenFailure(const platform::OpenedRegularFile& opened);

// True when a regular file exists at `path`.
bool FileExists(std::string_view path);

// All bytes of a regular file of at most `limit` bytes. Files are opened for
// reading only, so read-only files are read too. A file that grows past the limit
// while it is read is refused as well.
ReadResult<std::string> ReadFileBytes(std::string_view path,
                                      std::uint64_t limit = kLargestTextFile);

// The lines of a text file, decoded as DecodeTextFile does. An empty file has no
// lines.
ReadResult<std::vector<std::string>> ReadTextFileLines(std::string_view path,
                                                       std::uint64_t limit = kLargestTextFile);

// ReadFileBytes and ReadTextFileLines without the reason: nothing when refused.
std::optional<std::string> ReadWholeFile(std::string_view path);
std::optional<std::vector<std::string>> ReadTextLines(std::string_view path);

}  // namespace kestrune
