// Files: names, whole-file reading, safe whole-file replacing, text lines.
// File names inside the program are UTF-8 text like every other text.
#pragma once

#include <cstdio>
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
    std::string Reason;  // why the write failed, for the user
};

// The file-system steps of one whole-file write, in the order WriteWholeFile
// takes them. Tests replace them to make any step fail.
class FileWriteSteps {
public:
    virtual ~FileWriteSteps() = default;
    // Creates `path` as a new file open for writing; fails when it exists.
    virtual std::error_code CreateNew(const std::filesystem::path& path) = 0;
    // Writes all bytes to the file that CreateNew made.
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Flushes and closes that file; called once after a successful CreateNew.
    virtual std::error_code Close() = 0;
    // Gives `from` the name `to`, replacing a file of that name.
    virtual std::error_code Rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
};

// The steps on the real file system.
class DiskFileWriteSteps : public FileWriteSteps {
public:
    DiskFileWriteSteps() = default;
    ~DiskFileWriteSteps() override;
    DiskFileWriteSteps(const DiskFileWriteSteps&) = delete;
    DiskFileWriteSteps& operator=(const DiskFileWriteSteps&) = delete;

    std::error_code CreateNew(const std::filesystem::path& path) override;
    std::error_code Write(std::string_view bytes) override;
    std::error_code Close() override;
    std::error_code Rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;

private:
    std::FILE* File_ = nullptr;
};

// Creates or replaces the file with exactly these bytes. The bytes go to a
// temporary file beside the target, which then takes the target's name, so a
// failed write leaves any existing file as it was and no temporary file behind.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps);

}  // namespace kestrune
