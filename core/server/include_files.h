// Following include lines: a file and the files its include lines name, found in a
// folder of their own, read as the server reads them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/world_items.h"

namespace kestrune {

struct IncludedFiles {
    std::vector<std::string> Read;      // every file read, the first one first
    std::vector<IncludeLine> Includes;  // every include line met, with what it found
    std::vector<FileFailure> Failures;  // files that are there but cannot be read
    bool FirstFound = false;            // whether the first file is there at all
};

// Reads one file: keeps what it holds and gives its include lines (Name and Source
// set), or why it cannot be read.
using ReadIncludingFile =
    std::function<ReadResult<std::vector<IncludeLine>>(const std::string& path)>;

// Reads the file at `path`, then each file that an include line names, found in
// `includeFolder` in any letter case, after the file that names it, as the servers
// append an included file's lines to the list. A file is read once, however often it
// is named, so that files that include each other end. A first file that is not there
// gives nothing and no failure.
IncludedFiles ReadWithIncludes(std::string_view path, std::string_view includeFolder,
                               const ReadIncludingFile& readFile);

}  // namespace kestrune
