// Files: names, whole-file reading, safe whole-file replacing, text lines.
// File names inside the program are UTF-8 text like every other text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kestrune {

// The platform's own separator between a folder and a name ("/" or "\").
inline constexpr char kPathSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// A file name in the program's text form, as the platform's file APIs take it.
std::filesystem::path PathFromText(std::string_view path);

// A platform file name in the program's text form.
std::string TextFromPath(const std::filesystem::path& path);

// folder + separator + name.
std::string JoinPath(std::string_view folder, std::string_view name);

// True when a regular file exists at `path`.
bool FileExists(std::string_view path);

// All bytes of the file, or nothing when it cannot be opened or read (a folder
// cannot). Files are opened for reading only, so read-only files are read too.
std::optional<std::string> ReadWholeFile(std::string_view path);

// Lines of a text: CR LF, LF and a lone CR each end a line; a last line without
// a line break counts, nothing after the last line break does.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a text file, decoded as DecodeTextFile does, or nothing when it
// cannot be opened or read. An empty file has no lines.
std::optional<std::vector<std::string>> ReadTextLines(std::string_view path);

struct WriteOutcome {
    bool Ok = true;
    // Why the write failed, for the user: the failed step in Chinese, the file or
    // folder it failed on, and the system's reason.
    std::string Reason;
};

// The file that a write to a path changes.
struct WriteTarget {
    std::filesystem::path Path;  // the path itself, or the file that its symbolic links end at
    bool Exists = false;
    bool HardLinked = false;  // a regular file with more than one name
};

// The file-system steps of one whole-file write, in the order WriteWholeFile
// takes them. Tests replace them to make any step fail.
class FileWriteSteps {
public:
    virtual ~FileWriteSteps() = default;
    // Follows `path` through symbolic links to the file that a write changes,
    // which need not exist yet; fails for a folder.
    virtual std::error_code FindTarget(const std::filesystem::path& path, WriteTarget& target) = 0;
    // Creates `path` as a new file open for writing; fails when it exists.
    virtual std::error_code CreateNew(const std::filesystem::path& path) = 0;
    // Gives the new file the permissions of `original`, and its owner and group
    // as far as the process may set them.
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
    std::error_code CopyPermissions(const std::filesystem::path& original) override;
    std::error_code OpenExisting(const std::filesystem::path& path) override;
    std::error_code Write(std::string_view bytes) override;
    std::error_code Sync() override;
    std::error_code Close() override;
    std::error_code Rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    void Remove(const std::filesystem::path& path) override;

private:
    int Descriptor_ = -1;  // of the open file
};

// Creates or replaces the file with exactly these bytes, keeping what makes it
// the same file. A symbolic link stays and the file it ends at gets the bytes.
// The bytes go to a new file beside the target, which is flushed to the disk
// and given the target's permissions (and owner and group where the process
// may set them), then takes the target's name, and the folder is flushed too.
// A failed write leaves the old file as it was and no new file behind. A file
// with several hard links is written over in place instead, once the complete
// copy beside it is on the disk, so that every name keeps it; should that fail,
// the copy stays and the reason names it.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps);

}  // namespace kestrune
