/*
 * Open keeps a file only when OpenRegularFile handed back a handle. View first releases the bytes
 * of the last view, then maps the wanted prefix through the platform's Map or, failing that, reads
 * it into Copy_. Since Release clears both, Mapping_ and Copy_ never hold bytes at once. The
 * destructor releases before it closes the handle.
 */
#include "platform/mapped_file.h"

#include <algorithm>

namespace kestrune::platform {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const OpenedRegularFile opened = OpenRegularFile(path);
    if (opened.Handle == kNoFileHandle) {
        return std::nullopt;
    }
    return MappedFile(opened);
}

MappedFile::~MappedFile() {
    Release();
    if (Handle_ != kNoFileHandle) {
        CloseFile(Handle_);
    }
}

std::optional<std::size_t> MappedFile::ReadStart(std::span<char> buffer) const {
    std::error_code ignored;  // a failed read says only that it failed
    return ReadFileAt(Handle_, 0, buffer, ignored);
}

std::optional<std::string_view> MappedFile::View(std::size_t length) {
    Release();
    // The request is clamped to the size at open: View(4096) on a 100-byte file gives 100 bytes.
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, Size_));
    // An empty file or a zero request gives an empty view without mapping.
    if (length == 0) {
        return std::string_view();
    }
    if (void* mapping = Map(length)) {
        Mapping_ = mapping;
        MappedLength_ = length;
        return std::string_view(static_cast<const char*>(mapping), length);
    }
    Copy_ = std::make_unique_for_overwrite<char[]>(length);
    // A short read, as when the file shrank after opening, counts as failure.
    if (ReadStart({Copy_.get(), length}) != length) {
        Copy_.reset();
        return std::nullopt;
    }
    return std::string_view(Copy_.get(), length);
}

void MappedFile::Release() {
    if (Mapping_ != nullptr) {
        Unmap();
        Mapping_ = nullptr;
        MappedLength_ = 0;
    }
    Copy_.reset();
}

}  // namespace kestrune::platform
