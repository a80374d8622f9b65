// The spawn document's words for the user: questions before changes go, and why a
// file was not opened or saved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view kSaveFailedTitle = "保存失败";
inline constexpr std::string_view kOpenFailedTitle = "打开失败";
inline constexpr std::string_view kUnsavedTitle = "保存修改";
inline constexpr std::string_view kClearQuestion = "你真的要清除刷怪记录吗？";
inline constexpr std::string_view kClearTitle = "确认";
inline constexpr std::string_view kChangedOnDiskTitle = "文件已被修改";
inline constexpr std::string_view kInterruptedSaveTitle = "保存曾被中断";

// "刷怪配置没有保存到文件：<path> <reason> 刷怪记录仍在刷怪文件框中。"
std::string SaveFailedText(std::string_view path, std::string_view reason);
// The same, asking whether to save elsewhere.
std::string SaveElsewhereText(std::string_view path, std::string_view reason);
std::string OpenFailedText(std::string_view path, std::string_view reason);
// Why a spawn file that was read is not opened for editing; "" when it is.
std::string UneditableText(bool looksLikeUtf16, std::size_t lines);
std::string InterruptedSaveText(std::string_view path, std::string_view copy);
// The question before unsaved changes go; `path` is "" for a list without file.
std::string UnsavedText(std::string_view path);
std::string ChangedOnDiskText(std::string_view path);

}  // namespace kestrune
