#include <cstdio>
#include <random>

#include "files/paths.h"
#include "files/save_file_names.h"
#include "files/stale_save_files.h"
#include "files/whole_file_write.h"
#include "platform/processes.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// The outcome of a failed step on `path`.
WriteOutcome Failed(WriteFailure step, const fs::path& path, std::error_code error) {
    return {false, step, path, error, {}};
}

// A step that failed and why.
struct StepError {
    WriteFailure Step = WriteFailure::None;
    std::error_code Error;
    explicit operator bool() const { return static_cast<bool>(Error); }
};

// Creates a new file with an unused name beside `target`.
std::error_code CreateTemporaryBeside(const fs::path& target, FileWriteSteps& steps,
                                      fs::path& temporary) {
    constexpr int kAttempts = 16;
    std::error_code error;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = TemporarySavePath(target, platform::OwnProcessId(), RandomSuffix());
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
    StepError failed{WriteFailure::Write, steps.Write(bytes)};
    if (!failed) {
        failed = {WriteFailure::Sync, steps.Sync()};
    }
    const std::error_code closeError = steps.Close();
    if (!failed) {
        failed = {WriteFailure::Write, closeError};
    }
    return failed;
}

// Gives the new file beside the target the target's owner and group (unless the
// target keeps its own, being written in place) and permissions.
StepError CopyAccess(FileWriteSteps& steps, const WriteTarget& target) {
    if (!target.HardLinked) {
        if (const std::error_code error = steps.CopyOwner(target.Path)) {
            return {WriteFailure::OwnerNotKept, error};
        }
    }
    return {WriteFailure::CopyPermissions, steps.CopyPermissions(target.Path)};
}

// Fills the new file beside the target: the target's access, the bytes.
StepError FillCopy(FileWriteSteps& steps, const WriteTarget& target, std::string_view bytes) {
    if (target.Exists) {
        if (const StepError failed = CopyAccess(steps, target)) {
            steps.Close();
            return failed;
        }
    }
    return WriteSyncAndClose(steps, bytes);
}

// Writes the bytes over the target itself, keeping its every name: the filled
// new file first becomes the visible copy beside it, on the disk, so that the
// content survives an overwrite that breaks off.
WriteOutcome WriteInPlace(FileWriteSteps& steps, const fs::path& target, const fs::path& filled,
                          const fs::path& folder, std::string_view bytes) {
    const fs::path copy = SaveCopyPath(target);
    if (const std::error_code error = steps.Rename(filled, copy)) {
        steps.Remove(filled);
        return Failed(WriteFailure::CreateCopy, folder, error);
    }
    if (const std::error_code error = steps.SyncFolder(folder)) {
        steps.Remove(copy);
        return Failed(WriteFailure::SyncFolder, folder, error);
    }
    if (const std::error_code error = steps.OpenExisting(target)) {
        steps.Remove(copy);
        return Failed(WriteFailure::OpenHardLinked, target, error);
    }
    if (const StepError failed = WriteSyncAndClose(steps, bytes)) {
        WriteOutcome outcome = Failed(failed.Step, target, failed.Error);
        outcome.KeptCopy = copy;
        return outcome;
    }
    steps.Remove(copy);
    return {};
}

// Gives the filled new file the target's name and flushes the folder that holds
// both; a copy an earlier save left is out of date then.
WriteOutcome Replace(FileWriteSteps& steps, const fs::path& target, const fs::path& filled,
                     const fs::path& folder) {
    if (const std::error_code error = steps.Rename(filled, target)) {
        steps.Remove(filled);
        return Failed(WriteFailure::Replace, target, error);
    }
    if (const std::error_code error = steps.SyncFolder(folder)) {
        return Failed(WriteFailure::SyncFolder, folder, error);
    }
    steps.Remove(SaveCopyPath(target));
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
        return Failed(WriteFailure::NoFileName, asked, {});
    }
    WriteTarget target;
    if (const std::error_code error = steps.FindTarget(asked, target)) {
        return Failed(WriteFailure::FindTarget, asked, error);
    }
    // Replacing a device or a FIFO by a regular file would break what uses it.
    if (!target.Regular) {
        return Failed(WriteFailure::NotRegular, target.Path, {});
    }
    if (target.ReadOnly) {
        return Failed(WriteFailure::ReadOnly, target.Path,
                      std::make_error_code(std::errc::permission_denied));
    }
    const fs::path folder = target.Path.has_parent_path() ? target.Path.parent_path() : ".";
    RemoveStaleSaveFiles(steps, target.Path);
    fs::path filled;
    if (const std::error_code error = CreateTemporaryBeside(target.Path, steps, filled)) {
        return Failed(WriteFailure::CreateCopy, folder, error);
    }
    if (const StepError failed = FillCopy(steps, target, bytes)) {
        steps.Remove(filled);
        return Failed(failed.Step, target.Path, failed.Error);
    }
    return target.HardLinked ? WriteInPlace(steps, target.Path, filled, folder, bytes)
                             : Replace(steps, target.Path, filled, folder);
}

}  // namespace kestrune
