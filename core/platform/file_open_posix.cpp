#include "platform/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kestrune::platform {

namespace {

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::Fifo;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileKind::Device;
    }
    if (S_ISSOCK(mode)) {
        return FileKind::Socket;
    }
    return FileKind::Other;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

OpenedRegularFile OpenRegularFile(const std::filesystem::path& path) {
    OpenedRegularFile opened;
    // O_NONBLOCK: opening a FIFO or a device returns at once instead of waiting for
    // the other end; on the regular file that is kept it changes no read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        opened.Error = LastError();
        return opened;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        opened.Error = LastError();
        ::close(descriptor);
        return opened;
    }
    opened.Kind = KindOf(status.st_mode);
    if (opened.Kind != FileKind::Regular) {
        // A folder opens for reading here but gives EISDIR on read: that is its reason.
        if (opened.Kind == FileKind::Folder) {
            opened.Error = std::make_error_code(std::errc::is_a_directory);
        }
        ::close(descriptor);
        return opened;
    }
    opened.Handle = descriptor;
    opened.Size = static_cast<std::uint64_t>(status.st_size);
    return opened;
}

std::optional<std::size_t> ReadFileAt(FileHandle file, std::uint64_t offset, std::span<char> buffer,
                                      std::error_code& error) {
    const int descriptor = static_cast<int>(file);
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::pread(descriptor, buffer.data() + got, buffer.size() - got,
                                  static_cast<off_t>(offset + got));
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = LastError();
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void CloseFile(FileHandle file) {
    ::close(static_cast<int>(file));
}

}  // namespace kestrune::platform
