// File-system steps for WriteWholeFile that fail at a chosen step, so tests can
// meet a full disk, a read-only folder or a failed rename without setting them up.
#pragma once

#include <system_error>

#include "core/files/whole_file_write.h"

namespace kestrune::testing {

// The steps of FileWriteSteps; WriteInPlace is a Write after OpenExisting.
enum class WriteStep {
    FindTarget,
    CreateNew,
    CopyPermissions,
    Write,
    Sync,
    Close,
    Rename,
    SyncFolder,
    OpenExisting,
    WriteInPlace,
};

// Runs every step on the real file system except `failing`, which returns
// `error`. A failing Write first writes half of its bytes, as a disk that
// fills up part-way does; a failing Close still closes the file.
class FailingWriteSteps : public DiskFileWriteSteps {
public:
    FailingWriteSteps(WriteStep failing, std::errc error) : Failing_(failing), Error_(error) {}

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

private:
    std::error_code Fail() const { return std::make_error_code(Error_); }

    WriteStep Failing_;
    std::errc Error_;
    bool InPlace_ = false;  // the open file is the target itself
};

}  // namespace kestrune::testing
