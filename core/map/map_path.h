// Finding a map file whose name differs in letter case from the name asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The file to open for `path`: `path` itself when anything but a folder is there
// (a FIFO or a device too, for OpenMapFile to refuse with its kind); otherwise, for
// file systems that tell letter case apart, a file in the same folder whose name
// equals the asked name up to ASCII letter case ("0.map" for "0.MAP"), the first
// such name in byte order when there are several. Other bytes, those of non-ASCII
// characters included, must match exactly. Nothing when no file matches.
std::optional<std::string> FindMapFile(std::string_view path);

}  // namespace kestrune
