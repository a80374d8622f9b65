#include "tests/support/failing_write_steps.h"

namespace kestrune::testing {

std::error_code FailingWriteSteps::FindTarget(const std::filesystem::path& path,
                                              WriteTarget& target) {
    return Failing_ == WriteStep::FindTarget ? Fail()
                                             : DiskFileWriteSteps::FindTarget(path, target);
}

std::error_code FailingWriteSteps::CreateNew(const std::filesystem::path& path) {
    InPlace_ = false;
    return Failing_ == WriteStep::CreateNew ? Fail() : DiskFileWriteSteps::CreateNew(path);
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
    DiskFileWriteSteps::Write(bytes.substr(0, bytes.size() / 2));
    return Fail();
}

std::error_code FailingWriteSteps::Sync() {
    return Failing_ == WriteStep::Sync ? Fail() : DiskFileWriteSteps::Sync();
}

std::error_code FailingWriteSteps::Close() {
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
