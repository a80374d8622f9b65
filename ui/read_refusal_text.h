// Why a file gives no bytes, in the window's words.
#pragma once

#include <string>

#include "core/files/file_reading.h"

namespace kestrune {

// "是文件夹", "不是普通文件（FIFO）", "文件太大（超过 256 MiB）" and so on, with the
// system's reason for a file it could not read; empty for a file that was read.
std::string ReadRefusalText(const ReadFailure& failure);

}  // namespace kestrune
