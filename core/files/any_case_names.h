// Finding a file or folder whose name differs in letter case from the name asked for:
// the servers run on Windows, whose file names ignore letter case, and their files
// are often copied to systems where it counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrune {

// The file to open for `path`: `path` itself when anything but a folder is there
// (a FIFO or a device too, for the reader to refuse with its kind); otherwise, for
// file systems that tell letter case apart, a regular file in the same folder whose
// name equals the asked name up to ASCII letter case ("0.map" for "0.MAP"), the
// first such name in byte order when there are several. Other bytes, those of
// non-ASCII characters included, must match exactly. Nothing when no file matches.
std::optional<std::string> FindFileInAnyCase(std::string_view path);

// The folder at `path`, or one in the same parent folder whose name matches as
// FindFileInAnyCase matches file names; nothing when none does.
std::optional<std::string> FindFolderInAnyCase(std::string_view path);

// The regular files of one folder, listed once, for finding many of them in any letter
// case without listing the folder again for each (a server's Map folder holds
// thousands of files, often named in other letter case than its MapInfo file names
// them).
class FolderFiles {
public:
    // Lists the folder now; a folder that cannot be listed has no files.
    explicit FolderFiles(std::string_view folder);

    // The path of the listed file named `name` or, failing that, of the first listed
    // one in byte order whose name equals it up to ASCII letter case, as
    // FindFileInAnyCase finds it; nothing when none is listed.
    std::optional<std::string> Find(std::string_view name) const;

private:
    std::string Folder_;
    // The files' names by their names in lower case, each list in byte order.
    std::unordered_map<std::string, std::vector<std::string>> Names_;
};

}  // namespace kestrune
