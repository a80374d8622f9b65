/*
 * Opens a path read-only on Windows, works out what kind of file it names, and keeps the handle
 * and size only for a regular disk file. It also reads at a given offset in bounded pieces and
 * closes handles. FileHandle carries the Win32 HANDLE through reinterpret_cast, and Win32Handle
 * turns it back. A folder comes out as Folder with is_a_directory, whether CreateFileW refuses it
 * or opens it. The caller owns a handle returned in Handle and releases it with CloseFile.
 */
#include "platform/file_open.h"

#include <windows.h>

#include <algorithm>

namespace kestrune::platform {

namespace {

HANDLE Win32Handle(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

std::error_code LastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

FileKind KindOf(HANDLE file) {
    switch (::GetFileType(file)) {
        case FILE_TYPE_DISK:
            return FileKind::Regular;
        case FILE_TYPE_PIPE:
            return FileKind::Fifo;
        case FILE_TYPE_CHAR:
            return FileKind::Device;
        default:
            return FileKind::Other;
    }
}

}  // namespace

OpenedRegularFile OpenRegularFile(const std::filesystem::path& path) {
    OpenedRegularFile opened;
    // The path's native form is UTF-16, so any file name opens. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder does not open: it is told by its attributes.
    const HANDLE file = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // On failure the system error is kept, unless the attributes show a folder; then
    // is_a_directory replaces it.
    if (file == INVALID_HANDLE_VALUE) {
        opened.Error = LastError();
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            opened.Kind = FileKind::Folder;
            opened.Error = std::make_error_code(std::errc::is_a_directory);
        }
        return opened;
    }
    opened.Kind = KindOf(file);
    BY_HANDLE_FILE_INFORMATION information{};
    // A disk-type handle can still name a directory, so its attributes are checked; if the query
    // fails, the kind stays Regular.
    if (opened.Kind == FileKind::Regular && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        opened.Kind = FileKind::Folder;
        opened.Error = std::make_error_code(std::errc::is_a_directory);
    }
    // Pipes, character devices and folders are closed here, so Handle is set only for a regular
    // file.
    if (opened.Kind != FileKind::Regular) {
        ::CloseHandle(file);
        return opened;
    }
    LARGE_INTEGER size{};
    // Without a size the handle is closed and Handle stays unset, with Error holding the cause.
    if (!::GetFileSizeEx(file, &size)) {
        opened.Error = LastError();
        ::CloseHandle(file);
        return opened;
    }
    opened.Handle = reinterpret_cast<FileHandle>(file);
    opened.Size = static_cast<std::uint64_t>(size.QuadPart);
    return opened;
}

std::optional<std::size_t> ReadFileAt(FileHandle file, std::uint64_t offset, std::span<char> buffer,
                                      std::error_code& error) {
    // In pieces that ReadFile's 32-bit count can take.
    constexpr std::size_t kLargestRead = 1 << 30;
    std::size_t got = 0;
    while (got < buffer.size()) {
        const std::uint64_t at = offset + got;
        // Each read names its own offset, split into 32-bit halves, so the handle's file pointer
        // plays no part. For example, at = 0x100000010 gives Offset 0x10 and OffsetHigh 1.
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD n = 0;
        // kLargestRead is 2^30, so a 3 GiB buffer is read as three 1 GiB requests, with more if a
        // read comes back short.
        const auto wanted = static_cast<DWORD>(std::min(buffer.size() - got, kLargestRead));
        if (!::ReadFile(Win32Handle(file), buffer.data() + got, wanted, &n, &position)) {
            // End of file ends the loop with the count so far, so the result can be smaller than
            // the buffer; an empty buffer gives 0.
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            error = LastError();
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

void CloseFile(FileHandle file) {
    ::CloseHandle(Win32Handle(file));
}

}  // namespace kestrune::platform
