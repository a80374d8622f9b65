/*
 * Builds the Chinese messages the spawn document shows when a spawn file fails to save or open,
 * cannot be edited, had an interrupted save, changed on disk or holds unsaved changes. Each one
 * joins the given path and reason into fixed wording with \r\n breaks. SaveElsewhereText reuses
 * SaveFailedText and appends a question.
 */
#include "ui/spawn_file_texts.h"

#include "core/spawns/spawn_file.h"

namespace kestrune {

std::string SaveFailedText(std::string_view path, std::string_view reason) {
    return "刷怪配置没有保存到文件：\r\n" + std::string(path) + "\r\n\r\n" + std::string(reason) +
           "\r\n\r\n刷怪记录仍在刷怪文件框中。";
}

std::string OpenFailedText(std::string_view path, std::string_view reason) {
    return "刷怪配置没有打开：\r\n" + std::string(path) + "\r\n\r\n" + std::string(reason) +
           "。刷怪文件框中的刷怪记录没有改变。";
}

// Returns an empty string when the file can be edited. The UTF-16 check comes first, so a file
// that fails both checks gets only that reason. A line count equal to kMostSpawnFileLines is still
// editable.
std::string UneditableText(bool looksLikeUtf16, std::size_t lines) {
    if (looksLikeUtf16) {
        return "文件看起来是没有字节顺序标记的 UTF-16 文本，服务器和本程序都读不了它";
    }
    if (lines > kMostSpawnFileLines) {
        return "文件有 " + std::to_string(lines) + " 行，超过了能编辑的 " +
               std::to_string(kMostSpawnFileLines) + " 行";
    }
    return {};
}

std::string InterruptedSaveText(std::string_view path, std::string_view copy) {
    return "上次保存这个刷怪配置时写入被中断，文件可能不完整：\r\n" + std::string(path) +
           "\r\n\r\n完整的内容保存在：\r\n" + std::string(copy) +
           "\r\n\r\n要把它恢复到刷怪文件框中吗？（保存后才写入文件）";
}

std::string SaveElsewhereText(std::string_view path, std::string_view reason) {
    return SaveFailedText(path, reason) + "\r\n\r\n要另存为其他文件吗？";
}

std::string UnsavedText(std::string_view path) {
    if (path.empty()) {
        return "刷怪文件框中的刷怪记录还没有保存。\r\n\r\n要保存吗？";
    }
    return "对刷怪配置的修改还没有保存：\r\n" + std::string(path) + "\r\n\r\n要保存修改吗？";
}

std::string ChangedOnDiskText(std::string_view path) {
    return "刷怪配置在磁盘上已被其他程序修改：\r\n" + std::string(path) +
           "\r\n\r\n覆盖：用刷怪文件框中的内容替换它。\r\n重新载入：放弃框中的修改，读入磁盘上的"
           "文件（可以撤销）。";
}

}  // namespace kestrune
