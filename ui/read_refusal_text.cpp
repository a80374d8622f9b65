/*
 * Turns a ReadFailure into the window's text. The refusal picks a fixed phrase, a non-regular file
 * is described by its kind, a size refusal names the limit through SizeText, and an unreadable
 * file gets the system's message when one is set.
 */
#include "ui/read_refusal_text.h"

#include <cstdint>

#include <string>

namespace kestrune {

namespace {

std::string NotRegularText(FileKind kind) {
    switch (kind) {
        case FileKind::Folder:
            return "是文件夹";
        case FileKind::Fifo:
            return "不是普通文件（FIFO）";
        case FileKind::Device:
            return "不是普通文件（设备）";
        case FileKind::Socket:
            return "不是普通文件（套接字）";
        case FileKind::Regular:
        // These two kinds have no wording of their own and get the general phrase below.
        case FileKind::Other:
            break;
    }
    return "不是普通文件";
}

std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    // Only whole mebibytes are shown in MiB: 268435456 gives "256 MiB", while 1048577 stays in
    // bytes.
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    return std::to_string(bytes) + " 字节";
}

}  // namespace

std::string ReadRefusalText(const ReadFailure& failure) {
    switch (failure.Refusal) {
        case ReadRefusal::None:
            return {};
        case ReadRefusal::NotFound:
            return "文件不存在";
        case ReadRefusal::NotRegular:
            return NotRegularText(failure.Kind);
        case ReadRefusal::TooLarge:
            return "文件太大（超过 " + SizeText(failure.Limit) + "）";
        case ReadRefusal::Unreadable:
            // Unreadable, and any value outside the named cases, falls through to the general
            // phrase.
            break;
    }
    std::string text = "无法读取";
    // An error_code with value 0 tests false, which leaves the phrase without a reason.
    if (failure.Error) {
        text += "：" + failure.Error.message();
    }
    return text;
}

}  // namespace kestrune
