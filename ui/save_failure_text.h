// Why a save failed, in the window's words.
#pragma once

#include <string>

#include "core/files/whole_file_write.h"

namespace kestrune {

// The failed step in Chinese, the file or folder it failed on and the system's
// reason: "无法替换文件 \"<path>\"：<reason>", followed by where the new content
// was kept when there is a copy; a read-only file is named alone:
// "文件是只读的，没有替换：\"<path>\"". Empty for a write that succeeded.
std::string SaveFailureReason(const WriteOutcome& outcome);

}  // namespace kestrune
