// A file's first bytes in memory without a copy: mapped read-only and read in at
// once where the system allows, read into the heap where mapping fails. File names
// hold any character: UTF-8 bytes on POSIX systems, UTF-16 at the Windows boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/file_open.h"

namespace kestrune::platform {

class MappedFile {
public:
    // Opens a regular file as OpenRegularFile does; nothing when it gives none.
    // Nothing of the file is read yet.
    static std::optional<MappedFile> Open(const std::filesystem::path& path);

    // Takes over a file that OpenRegularFile opened.
    explicit MappedFile(const OpenedRegularFile& opened)
        : Handle_(opened.Handle), Size_(opened.Size) {}

    MappedFile(MappedFile&& other) noexcept
        : Handle_(std::exchange(other.Handle_, kNoFileHandle)),
          Size_(other.Size_),
          Mapping_(std::exchange(other.Mapping_, nullptr)),
          MappedLength_(std::exchange(other.MappedLength_, 0)),
          Copy_(std::move(other.Copy_)) {}
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    // The file's length in bytes when it was opened.
    std::uint64_t Size() const { return Size_; }

    // Copies the file's first bytes into `buffer`, as many as it holds and the file
    // has, so that a header can be checked before anything else is read. Gives how
    // many were copied, or nothing when reading fails.
    std::optional<std::size_t> ReadStart(std::span<char> buffer) const;

    // The file's first `length` bytes, or all of them when it is shorter, valid
    // until the next View or until the file is closed. Nothing when they cannot be
    // read. Where mapping fails they are read into the heap, which throws
    // std::bad_alloc when there is no memory for them.
    std::optional<std::string_view> View(std::size_t length);

private:
    // Unmaps or frees the bytes of the last View.
    void Release();
    // The system's part: maps the file's first `length` bytes, more than none, and
    // reads them in, giving where they start, or nothing when mapping fails; and
    // unmaps the mapped bytes.
    void* Map(std::size_t length) const;
    void Unmap() const;

    FileHandle Handle_;
    std::uint64_t Size_;
    void* Mapping_ = nullptr;  // the mapped bytes, when mapping succeeded
    std::size_t MappedLength_ = 0;
    std::unique_ptr<char[]> Copy_;  // the bytes read instead, when it failed
};

}  // namespace kestrune::platform
