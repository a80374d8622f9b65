#include "cli/read_failure_text.h"

#include <cstdint>

namespace kestrune::cli {

namespace {

std::string KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Fifo:
            return " (a FIFO)";
        case FileKind::Device:
            return " (a device)";
        case FileKind::Socket:
            return " (a socket)";
        case FileKind::Regular:
        case FileKind::Folder:
        case FileKind::Other:
            break;
    }
    return {};
}

std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadFailureText(const ReadFailure& failure) {
    // A missing file and a folder are worded alike on every system; other reasons
    // are the system's own.
    switch (failure.Refusal) {
        case ReadRefusal::NotFound:
            return std::make_error_code(std::errc::no_such_file_or_directory).message();
        case ReadRefusal::NotRegular:
            if (failure.Kind == FileKind::Folder) {
                return std::make_error_code(std::errc::is_a_directory).message();
            }
            return "not a regular file" + KindText(failure.Kind);
        case ReadRefusal::TooLarge:
            return "larger than " + SizeText(failure.Limit);
        case ReadRefusal::None:
        case ReadRefusal::Unreadable:
            break;
    }
    return failure.Error ? failure.Error.message() : "cannot be read";
}

}  // namespace kestrune::cli
