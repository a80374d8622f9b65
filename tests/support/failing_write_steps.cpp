/*
 * Overrides each DiskFileWriteSteps step to compare it with the step chosen at construction: a
 * match returns the chosen error, and any other step runs on disk. CreateNew and OpenExisting
 * record whether the following Write goes to a new file or to the target in place, which decides
 * whether a Write or a WriteInPlace fault applies.
 */
#include "tests/support/failing_write_steps.h"

#include <algorithm>

namespace kestrune::testing {

namespace {

// How many leading bytes a failing Write passes on: for 7 bytes, Nothing gives 0, FirstByte 1,
// Half 3 and AllButLastByte 6; for 0 bytes, all give 0.
std::size_t WrittenPart(WrittenBeforeFailing written, std::size_t size) {
    switch (written) {
        case WrittenBeforeFailing::Nothing:
            return 0;
        case WrittenBeforeFailing::FirstByte:
            return std::min<std::size_t>(size, 1);
        case WrittenBeforeFailing::Half:
            return size / 2;
        case WrittenBeforeFailing::AllButLastByte:
            return size == 0 ? 0 : size - 1;
    }
    return 0;
}

}  // namespace

std::error_code FailingWriteSteps::FindTarget(const std::filesystem::path& path,
                                              WriteTarget& target) {
    // A failing FindTarget leaves `target` as the caller passed it, since the disk step never
    // runs.
    return Failing_ == WriteStep::FindTarget ? Fail()
                                             : DiskFileWriteSteps::FindTarget(path, target);
}

std::error_code FailingWriteSteps::CreateNew(const std::filesystem::path& path) {
    // The flag is set before the check, so it records the chosen path even when this step fails.
    InPlace_ = false;
    return Failing_ == WriteStep::CreateNew ? Fail() : DiskFileWriteSteps::CreateNew(path);
}

std::error_code FailingWriteSteps::CopyOwner(const std::filesystem::path& original) {
    return Failing_ == WriteStep::CopyOwner ? Fail() : DiskFileWriteSteps::CopyOwner(original);
}

std::error_code FailingWriteSteps::CopyPermissions(const std::filesystem::path& original) {
    return Failing_ == WriteStep::CopyPermissions ? Fail()
                                                  : DiskFileWriteSteps::CopyPermissions(original);
}

std::error_code FailingWriteSteps::OpenExisting(const std::filesystem::path& path) {
    InPlace_ = true;
    return Failing_ == WriteStep::OpenExisting ? Fail() : DiskFileWriteSteps::OpenExisting(path);
}

std::error_code FailingWriteSteps::Write(std::string_view bytes) {
    if (Failing_ != (InPlace_ ? WriteStep::WriteInPlace : WriteStep::Write)) {
        return DiskFileWriteSteps::Write(bytes);
    }
    // The partial write's own result is dropped, so the caller sees only the configured error.
    DiskFileWriteSteps::Write(bytes.substr(0, WrittenPart(Written_, bytes.size())));
    return Fail();
}

std::error_code FailingWriteSteps::Sync() {
    return Failing_ == WriteStep::Sync ? Fail() : DiskFileWriteSteps::Sync();
}

std::error_code FailingWriteSteps::Close() {
    // The disk Close runs first in every case, so the file is closed before any fault is reported.
    const std::error_code error = DiskFileWriteSteps::Close();
    return Failing_ == WriteStep::Close ? Fail() : error;
}

std::error_code FailingWriteSteps::Rename(const std::filesystem::path& from,
                                          const std::filesystem::path& to) {
    return Failing_ == WriteStep::Rename ? Fail() : DiskFileWriteSteps::Rename(from, to);
}

std::error_code FailingWriteSteps::SyncFolder(const std::filesystem::path& folder) {
    return Failing_ == WriteStep::SyncFolder ? Fail() : DiskFileWriteSteps::SyncFolder(folder);
}

}  // namespace kestrune::testing
