#include <cstdio>
#include <random>

#include "files/paths.h"
#include "files/whole_file_write.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// The failed step, the file or folder it failed on, and the system's reason.
WriteOutcome Failure(std::string_view step, const fs::path& path, std::error_code error) {
    return {false, std::string(step) + " \"" + TextFromPath(path) + "\"：" + error.message()};
}

// A step that failed: what it did, for the user, and why it failed.
struct StepError {
    std::string_view Step;
    std::error_code Error;
    explicit operator bool() const { return static_cast<bool>(Error); }
};

constexpr std::string_view kCannotWrite = "无法写入文件";

// Creates a new file with an unused name beside `target`.
std::error_code CreateTemporaryBeside(const fs::path& target, FileWriteSteps& steps,
                                      fs::path& temporary) {
    constexpr int kAttempts = 16;
    std::error_code error;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fs::path name = ".";
        name += target.filename();
        name += ".";
        name += RandomSuffix();
        name += ".tmp";
        temporary = target.parent_path() / name;
        error = steps.CreateNew(temporary);
        if (error != std::errc::file_exists) {
            return error;
        }
    }
    return error;
}

// Writes the bytes to the open file, flushes them to the disk and closes the
// file, closing it even when a step before failed; the first error counts.
StepError WriteSyncAndClose(FileWriteSteps& steps, std::string_view bytes) {
    StepError failed{kCannotWrite, steps.Write(bytes)};
    if (!failed) {
        failed = {"无法把文件写到磁盘上", steps.Sync()};
    }
    const std::error_code closeError = steps.Close();
    if (!failed) {
        failed = {kCannotWrite, closeError};
    }
    return failed;
}

// Fills the new file beside the target: the target's permissions, the bytes.
StepError FillCopy(FileWriteSteps& steps, const WriteTarget& target, std::string_view bytes) {
    if (target.Exists) {
        if (const std::error_code error = steps.CopyPermissions(target.Path)) {
            steps.Close();
            return {"无法给新文件设置原文件的权限", error};
        }
    }
    return WriteSyncAndClose(steps, bytes);
}

// Writes the bytes over the target itself, keeping its every name.
WriteOutcome WriteInPlace(FileWriteSteps& steps, const fs::path& target, const fs::path& copy,
                          std::string_view bytes) {
    if (const std::error_code error = steps.OpenExisting(target)) {
        steps.Remove(copy);
        return Failure("无法打开有多个硬链接的文件", target, error);
    }
    if (const StepError failed = WriteSyncAndClose(steps, bytes)) {
        WriteOutcome outcome = Failure(failed.Step, target, failed.Error);
        outcome.Reason += "；新内容完整地保存在 \"" + TextFromPath(copy) + "\"";
        return outcome;
    }
    steps.Remove(copy);
    return {};
}

// Gives the copy the target's name and flushes the folder that holds both.
WriteOutcome Replace(FileWriteSteps& steps, const fs::path& target, const fs::path& copy,
                     const fs::path& folder) {
    if (const std::error_code error = steps.Rename(copy, target)) {
        steps.Remove(copy);
        return Failure("无法替换文件", target, error);
    }
    if (const std::error_code error = steps.SyncFolder(folder)) {
        return Failure("无法把文件夹写到磁盘上", folder, error);
    }
    return {};
}

}  // namespace

WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes) {
    DiskFileWriteSteps steps;
    return WriteWholeFile(path, bytes, steps);
}

WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps) {
    const fs::path asked = PathFromText(path);
    if (!asked.has_filename()) {
        return {false, std::string("路径中没有文件名 \"").append(path).append("\"")};
    }
    WriteTarget target;
    if (const std::error_code error = steps.FindTarget(asked, target)) {
        return Failure("无法确定要写入的文件", asked, error);
    }
    const fs::path folder = target.Path.has_parent_path() ? target.Path.parent_path() : ".";
    fs::path copy;
    if (const std::error_code error = CreateTemporaryBeside(target.Path, steps, copy)) {
        return Failure("无法在文件夹中新建文件", folder, error);
    }
    if (const StepError failed = FillCopy(steps, target, bytes)) {
        steps.Remove(copy);
        return Failure(failed.Step, target.Path, failed.Error);
    }
    return target.HardLinked ? WriteInPlace(steps, target.Path, copy, bytes)
                             : Replace(steps, target.Path, copy, folder);
}

}  // namespace kestrune
