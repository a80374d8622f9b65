#include "tests/support/failing_write_steps.h"

namespace kestrune::testing {

std::error_code FailingWriteSteps::CreateNew(const std::filesystem::path& path) {
    return Failing_ == WriteStep::CreateNew ? Fail() : DiskFileWriteSteps::CreateNew(path);
}

std::error_code FailingWriteSteps::Write(std::string_view bytes) {
    if (Failing_ != WriteStep::Write) {
        return DiskFileWriteSteps::Write(bytes);
    }
    DiskFileWriteSteps::Write(bytes.substr(0, bytes.size() / 2));
    return Fail();
}

std::error_code FailingWriteSteps::Close() {
    const std::error_code error = DiskFileWriteSteps::Close();
    return Failing_ == WriteStep::Close ? Fail() : error;
}

std::error_code FailingWriteSteps::Rename(const std::filesystem::path& from,
                                          const std::filesystem::path& to) {
    return Failing_ == WriteStep::Rename ? Fail() : DiskFileWriteSteps::Rename(from, to);
}

}  // namespace kestrune::testing
