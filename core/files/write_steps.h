// The file-system steps of one whole-file write, behind an interface so that tests
// can make any step fail.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/processes.h"

namespace kestrune {

// The file that a write to a path changes.
struct WriteTarget {
    std::filesystem::path Path;  // the path itself, or the file that its symbolic links end at
    bool Exists = false;
    bool Regular = true;      // no FIFO, device, socket or the like
    bool HardLinked = false;  // a regular file with more than one name
    bool ReadOnly = false;    // an existing file the process may not write
};

// The file-system steps of one whole-file write, in the order WriteWholeFile
// takes them. Tests replace them to make any step fail.
class FileWriteSteps {
public:
    virtual ~FileWriteSteps() = default;
    // Follows `path` through symbolic links to the file that a write changes,
    // which need not exist yet, and tells whether the process may write it; fails
    // for a folder.
    virtual std::error_code FindTarget(const std::filesystem::path& path, WriteTarget& target) = 0;
    // The names of the entries of `folder`; none when it cannot be read.
    virtual std::vector<std::filesystem::path> FolderNames(const std::filesystem::path& folder) = 0;
    // How long ago the file was last written; none when that is unknown.
    virtual std::optional<std::chrono::seconds> Age(const std::filesystem::path& path) = 0;
    // Whether the process with this id still runs.
    virtual platform::ProcessLife LifeOfProcess(std::uint32_t id) = 0;
    // Creates `path` as a new file open for writing; fails when it exists.
    virtual std::error_code CreateNew(const std::filesystem::path& path) = 0;
    // Gives the new file the owner and group of `original`; fails when the
    // process may not, and the new file's owner or group differs from them.
    virtual std::error_code CopyOwner(const std::filesystem::path& original) = 0;
    // Gives the new file the permissions of `original`.
    virtual std::error_code CopyPermissions(const std::filesystem::path& original) = 0;
    // Opens an existing file for writing over its content, emptied.
    virtual std::error_code OpenExisting(const std::filesystem::path& path) = 0;
    // Writes all bytes to the open file.
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Flushes the open file's data to the disk.
    virtual std::error_code Sync() = 0;
    // Closes the open file; called once after each successful CreateNew or OpenExisting.
    virtual std::error_code Close() = 0;
    // Gives `from` the name `to`, replacing a file of that name.
    virtual std::error_code Rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    // Flushes a folder's entries to the disk, so that a rename in it lasts.
    virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
};

// The steps on the real file system.
class DiskFileWriteSteps : public FileWriteSteps {
public:
    DiskFileWriteSteps() = default;
    ~DiskFileWriteSteps() override;
    DiskFileWriteSteps(const DiskFileWriteSteps&) = delete;
    DiskFileWriteSteps& operator=(const DiskFileWriteSteps&) = delete;

    std::error_code FindTarget(const std::filesystem::path& path, WriteTarget& target) override;
    std::error_code CreateNew(const std::filesystem::path& path) override;
    std::error_code CopyOwner(const std::filesystem::path& original) override;
    std::error_code CopyPermissions(const std::filesystem::path& original) override;
    std::error_code OpenExisting(const std::filesystem::path& path) override;
    std::error_code Write(std::string_view bytes) override;
    std::error_code Sync() override;
    std::error_code Close() override;
    std::error_code Rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    // The same on every system, in disk_file_write_steps.cpp.
    std::vector<std::filesystem::path> FolderNames(const std::filesystem::path& folder) override;
    std::optional<std::chrono::seconds> Age(const std::filesystem::path& path) override;
    platform::ProcessLife LifeOfProcess(std::uint32_t id) override;
    void Remove(const std::filesystem::path& path) override;

private:
    int Descriptor_ = -1;  // of the open file
};

}  // namespace kestrune
