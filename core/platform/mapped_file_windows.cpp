#include "platform/mapped_file.h"

#include <windows.h>

#include <algorithm>

namespace kestrune::platform {

namespace {

HANDLE FileHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Reads from the file's start until `buffer` is full or the file ends, in pieces
// that ReadFile's 32-bit count can take. Nothing on a read error.
std::optional<std::size_t> ReadFromStart(HANDLE file, std::span<char> buffer) {
    constexpr std::size_t kLargestRead = 1 << 30;
    std::size_t got = 0;
    while (got < buffer.size()) {
        const auto offset = static_cast<std::uint64_t>(got);
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD n = 0;
        const auto wanted = static_cast<DWORD>(std::min(buffer.size() - got, kLargestRead));
        if (!::ReadFile(file, buffer.data() + got, wanted, &n, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    // The path's native form is UTF-16, so any file name opens. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    const HANDLE file = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    return MappedFile(reinterpret_cast<Handle>(file), static_cast<std::uint64_t>(size.QuadPart));
}

MappedFile::~MappedFile() {
    Release();
    if (Handle_ != kNoHandle) {
        ::CloseHandle(FileHandle(Handle_));
    }
}

std::optional<std::size_t> MappedFile::ReadStart(std::span<char> buffer) const {
    return ReadFromStart(FileHandle(Handle_), buffer);
}

void* MappedFile::Map(std::size_t length) const {
    // The view keeps the mapping object alive, so its handle is closed at once.
    const HANDLE section =
        ::CreateFileMappingW(FileHandle(Handle_), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (section == nullptr) {
        return nullptr;
    }
    void* mapping = ::MapViewOfFile(section, FILE_MAP_READ, 0, 0, length);
    ::CloseHandle(section);
    if (mapping != nullptr) {
        // Reads the pages in now, in large requests, instead of one page fault at a
        // time; only a hint, so a failure changes nothing.
        WIN32_MEMORY_RANGE_ENTRY range{mapping, length};
        ::PrefetchVirtualMemory(::GetCurrentProcess(), 1, &range, 0);
    }
    return mapping;
}

void MappedFile::Unmap() const {
    ::UnmapViewOfFile(Mapping_);
}

}  // namespace kestrune::platform
