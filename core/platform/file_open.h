// Opening files by their path, through the platform's own calls: file names hold
// any character, as UTF-16 at the Windows boundary. Only regular files are opened,
// and opening never waits: a FIFO without a writer or a device is refused at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

namespace kestrune::platform {

// What a path names.
enum class FileKind { Regular, Folder, Fifo, Device, Socket, Other };

// A POSIX file descriptor or a Windows file handle.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFileHandle = -1;

// A regular file opened for reading, or why none was.
struct OpenedRegularFile {
    FileHandle Handle = kNoFileHandle;  // open, and owned by the caller, when Error is empty
    FileKind Kind = FileKind::Regular;  // what the path names, when it names something
    std::uint64_t Size = 0;             // the file's length when it was opened
    std::error_code Error;              // why it was not opened; empty for a kind refused
};

// Opens the file for reading, shared with other readers and writers, without
// waiting for anything. When the path names no regular file (a folder, a FIFO, a
// device, a socket), nothing stays open and Kind says what it names.
OpenedRegularFile OpenRegularFile(const std::filesystem::path& path);

// Reads from `offset` until `buffer` is full or the file ends, through interrupted
// and short reads. Gives how many bytes were read, or nothing with `error` set.
std::optional<std::size_t> ReadFileAt(FileHandle file, std::uint64_t offset, std::span<char> buffer,
                                      std::error_code& error);

void CloseFile(FileHandle file);

}  // namespace kestrune::platform
