// The steps of a whole-file write on a Windows file system, through the C
// runtime's descriptors and the system's UTF-16 file calls.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "files/write_steps.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

std::error_code LastSystemError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// The result of a C runtime call that gives -1 and sets errno on failure.
std::error_code Checked(int result) {
    return result == -1 ? LastError() : std::error_code();
}

// How many names the existing file has.
std::error_code CountLinks(const fs::path& path, DWORD& links) {
    // Opened without access to its content, shared with every reader and writer;
    // a folder needs the backup flag to open at all.
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return LastSystemError();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    const std::error_code error = known ? std::error_code() : LastSystemError();
    CloseHandle(file);
    links = information.nNumberOfLinks;
    return error;
}

}  // namespace

DiskFileWriteSteps::~DiskFileWriteSteps() {
    if (Descriptor_ != -1) {
        _close(Descriptor_);
    }
}

// Symbolic links need a privilege to make on Windows and are rare there: the
// path itself is the file that a write changes.
std::error_code DiskFileWriteSteps::FindTarget(const fs::path& path, WriteTarget& target) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        target = {path, false, true, false, false};
        return {};
    }
    if (error) {
        return error;
    }
    if (status.type() == fs::file_type::directory) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    DWORD links = 1;
    if (status.type() == fs::file_type::regular) {
        error = CountLinks(path, links);
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool readOnly =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    target = {path, true, status.type() == fs::file_type::regular, links > 1, readOnly};
    return error;
}

std::error_code DiskFileWriteSteps::CreateNew(const fs::path& path) {
    Descriptor_ = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
    return Checked(Descriptor_);
}

// Windows files have no owner or mode bits to copy here: ReplaceFileW gives the
// new file the replaced file's attributes and security, and a file written in
// place keeps its own.
std::error_code DiskFileWriteSteps::CopyOwner(const fs::path&) {
    return {};
}

// The original is still looked at, so that a file that cannot be seen fails here
// as it does on other systems.
std::error_code DiskFileWriteSteps::CopyPermissions(const fs::path& original) {
    return GetFileAttributesW(original.c_str()) == INVALID_FILE_ATTRIBUTES ? LastSystemError()
                                                                           : std::error_code();
}

std::error_code DiskFileWriteSteps::OpenExisting(const fs::path& path) {
    Descriptor_ = _wopen(path.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY | _O_NOINHERIT);
    return Checked(Descriptor_);
}

std::error_code DiskFileWriteSteps::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = _write(Descriptor_, bytes.data(), chunk);
        if (written == -1) {
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code DiskFileWriteSteps::Sync() {
    return Checked(_commit(Descriptor_));
}

std::error_code DiskFileWriteSteps::Close() {
    const int result = _close(Descriptor_);
    Descriptor_ = -1;
    return Checked(result);
}

std::error_code DiskFileWriteSteps::Rename(const fs::path& from, const fs::path& to) {
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // Checked first: Wine's ReplaceFileW would move the folder aside and take its name.
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Keeps the replaced file's attributes, security and creation time.
        if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                         nullptr, nullptr)) {
            return {};
        }
        if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return LastSystemError();
        }
        // The old file went away meanwhile: nothing left to keep.
    }
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return LastSystemError();
}

// Windows has no call that flushes a folder's entries: the rename's own
// write-through is all it offers.
std::error_code DiskFileWriteSteps::SyncFolder(const fs::path&) {
    return {};
}

}  // namespace kestrune
