/*
 * Reads a file and then, breadth first, each file its include lines name, through a reader the
 * caller passes in that returns those include lines. Each include line is looked up in the include
 * folder in any letter case and recorded with whether it was found. A found path not named before
 * is queued. Every path ever queued is kept, so a file is read at most once and files that include
 * each other end.
 */
#include "server/include_files.h"

#include <algorithm>
#include <deque>

#include "files/any_case_names.h"
#include "files/paths.h"

namespace kestrune {

namespace {

// The file an include line names, in any letter case, or nothing.
std::optional<std::string> FindIncluded(std::string_view folder, std::string_view name) {
    // An empty folder or name finds nothing, rather than searching the folder itself or the bare
    // name.
    if (folder.empty() || name.empty()) {
        return std::nullopt;
    }
    return FindFileInAnyCase(JoinPath(folder, name));
}

}  // namespace

IncludedFiles ReadWithIncludes(std::string_view path, std::string_view includeFolder,
                               const ReadIncludingFile& readFile) {
    IncludedFiles files;
    std::deque<std::string> waiting{std::string(path)};
    // Paths are compared as exact strings, so the same found path is never queued twice.
    std::vector<std::string> named{std::string(path)};  // every file ever waiting
    while (!waiting.empty()) {
        const std::string next = std::move(waiting.front());
        waiting.pop_front();
        ReadResult<std::vector<IncludeLine>> read = readFile(next);
        // Only the first read has neither a read file nor a failure before it, because every read
        // adds to one of the two; a missing first file returns with FirstFound still false and
        // nothing else filled.
        const bool first = files.Read.empty() && files.Failures.empty();
        if (first && read.Failure.Refusal == ReadRefusal::NotFound) {
            return files;
        }
        // After the first file, a file that is not found is listed among the failures like any
        // other unreadable file.
        files.FirstFound = true;
        if (!read.Ok()) {
            files.Failures.push_back({next, read.Failure});
            continue;
        }
        files.Read.push_back(next);
        for (IncludeLine& include : read.Value) {
            const std::optional<std::string> found = FindIncluded(includeFolder, include.Name);
            include.Found = found.has_value();
            // An include that finds nothing still gets the path it would have had, but it is not
            // queued.
            include.Path = found ? *found : JoinPath(includeFolder, include.Name);
            if (include.Found && std::ranges::find(named, include.Path) == named.end()) {
                named.push_back(include.Path);
                waiting.push_back(include.Path);
            }
            files.Includes.push_back(std::move(include));
        }
    }
    return files;
}

}  // namespace kestrune
