#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kestrune::platform {

namespace {

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Reads from the file's start until `buffer` is full or the file ends, through
// interrupted and short reads. Nothing on a read error.
std::optional<std::size_t> ReadFromStart(int descriptor, std::span<char> buffer) {
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n =
            ::pread(descriptor, buffer.data() + got, buffer.size() - got, static_cast<off_t>(got));
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    // POSIX file names are bytes: the path's native form is the program's UTF-8.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return MappedFile(descriptor, static_cast<std::uint64_t>(status.st_size));
}

MappedFile::~MappedFile() {
    Release();
    if (Handle_ != kNoHandle) {
        ::close(Descriptor(Handle_));
    }
}

std::optional<std::size_t> MappedFile::ReadStart(std::span<char> buffer) const {
    return ReadFromStart(Descriptor(Handle_), buffer);
}

void* MappedFile::Map(std::size_t length) const {
    // MAP_POPULATE reads the pages in and maps them now, instead of one page fault
    // at a time while the bytes are read.
    void* mapping =
        ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, Descriptor(Handle_), 0);
    return mapping != MAP_FAILED ? mapping : nullptr;
}

void MappedFile::Unmap() const {
    ::munmap(Mapping_, MappedLength_);
}

}  // namespace kestrune::platform
