/*
 * Builds the text for a failed whole-file write from its WriteOutcome. StepText names the step
 * that failed, the quoted path follows, then the system's message and, when a copy was kept, where
 * the new content is.
 */
#include "ui/save_failure_text.h"

#include <string_view>

#include "core/files/paths.h"

namespace kestrune {

namespace {

std::string_view StepText(WriteFailure step) {
    switch (step) {
        case WriteFailure::None:
            return {};
        case WriteFailure::NoFileName:
            return "路径中没有文件名";
        case WriteFailure::FindTarget:
            return "无法确定要写入的文件";
        case WriteFailure::NotRegular:
            return "不是普通文件（FIFO、设备等），没有替换";
        case WriteFailure::ReadOnly:
            return "文件是只读的，没有替换";
        case WriteFailure::CreateCopy:
            return "无法在文件夹中新建文件";
        case WriteFailure::OwnerNotKept:
            return "无法让新文件保留原文件的所有者和组";
        case WriteFailure::CopyPermissions:
            return "无法给新文件设置原文件的权限";
        case WriteFailure::Write:
            return "无法写入文件";
        case WriteFailure::Sync:
            return "无法把文件写到磁盘上";
        case WriteFailure::OpenHardLinked:
            return "无法打开有多个硬链接的文件";
        case WriteFailure::Replace:
            return "无法替换文件";
        case WriteFailure::SyncFolder:
            return "无法把文件夹写到磁盘上";
    }
    // A value outside the named cases gets an empty step text.
    return {};
}

}  // namespace

std::string SaveFailureReason(const WriteOutcome& outcome) {
    if (outcome.Failure == WriteFailure::None) {
        return {};
    }
    // The path is given in double quotes, so spaces or punctuation in it stay readable.
    const std::string path = "\"" + TextFromPath(outcome.Path) + "\"";
    if (outcome.Failure == WriteFailure::ReadOnly || outcome.Failure == WriteFailure::NotRegular) {
        // Refused before any change: the file's own state is the whole reason.
        return std::string(StepText(outcome.Failure)) + "：" + path;
    }
    // Here a space separates step and path, and the colon comes before the system's reason:
    // "无法替换文件 \"a.txt\"：<message>".
    std::string reason = std::string(StepText(outcome.Failure)) + " " + path;
    // A path without a file name fails before any system call.
    if (outcome.Failure != WriteFailure::NoFileName) {
        reason += "：" + outcome.Error.message();
    }
    // An empty KeptCopy means no copy was left, and the sentence about it is left out.
    if (!outcome.KeptCopy.empty()) {
        reason += "；新内容完整地保存在 \"" + TextFromPath(outcome.KeptCopy) + "\"";
    }
    return reason;
}

}  // namespace kestrune
