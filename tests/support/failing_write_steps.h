// File-system steps for WriteWholeFile that fail at a chosen step, so tests can
// meet a full disk, a read-only folder or a failed rename without setting them up.
#pragma once

#include <string_view>
#include <system_error>

#include "core/files/whole_file_write.h"

namespace kestrune::testing {

// The steps of FileWriteSteps; WriteInPlace is a Write after OpenExisting.
enum class WriteStep {
    FindTarget,
    CreateNew,
    CopyOwner,
    CopyPermissions,
    Write,
    Sync,
    Close,
    Rename,
    SyncFolder,
    OpenExisting,
    WriteInPlace,
};

// How much a failing Write writes before it fails, as a disk that fills up
// part-way does.
enum class WrittenBeforeFailing {
    Nothing,
    FirstByte,
    Half,
    AllButLastByte,
};

// A Write that breaks off, as the tests of every kind of save meet it.
struct WriteFault {
    std::string_view What;
    std::errc Error;
    WrittenBeforeFailing Written;
};

inline constexpr WriteFault kWriteFaults[] = {
    {"no space left, nothing written", std::errc::no_space_on_device,
     WrittenBeforeFailing::Nothing},
    {"an I/O error, nothing written", std::errc::io_error, WrittenBeforeFailing::Nothing},
    {"a short write at the start", std::errc::no_space_on_device, WrittenBeforeFailing::FirstByte},
    {"a short write in the middle", std::errc::no_space_on_device, WrittenBeforeFailing::Half},
    {"a short write at the end", std::errc::io_error, WrittenBeforeFailing::AllButLastByte},
};

// Runs every step on the real file system except `failing`, which returns
// `error`. A failing Write first writes part of its bytes (half unless told); a
// failing Close still closes the file.
class FailingWriteSteps : public DiskFileWriteSteps {
public:
    FailingWriteSteps(WriteStep failing, std::errc error,
                      WrittenBeforeFailing written = WrittenBeforeFailing::Half)
        : Failing_(failing), Error_(error), Written_(written) {}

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

private:
    std::error_code Fail() const { return std::make_error_code(Error_); }

    WriteStep Failing_;
    std::errc Error_;
    WrittenBeforeFailing Written_;
    bool InPlace_ = false;  // the open file is the target itself
};

}  // namespace kestrune::testing
