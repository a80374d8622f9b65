#include "files/any_case_names.h"

#include <algorithm>
#include <filesystem>

#include "files/paths.h"
#include "text/text.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// `path` when `takeExact` accepts what is there; else the first name in byte order in
// its folder that equals its name up to ASCII letter case and whose entry `accepts`.
template <typename TakeExact, typename Accepts>
std::optional<std::string> FindInAnyCase(std::string_view path, TakeExact takeExact,
                                         Accepts accepts) {
    const fs::path asked = PathFromText(path);
    std::error_code statusError;
    if (takeExact(fs::status(asked, statusError))) {
        return std::string(path);
    }
    const std::string askedName = TextFromPath(asked.filename());
    if (askedName.empty()) {
        return std::nullopt;
    }
    const fs::path folder = asked.has_parent_path() ? asked.parent_path() : fs::path(".");
    std::optional<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = TextFromPath(it->path().filename());
        if (EqualIgnoringAsciiCase(name, askedName) && (!found || name < *found) && accepts(*it)) {
            found = name;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return TextFromPath(asked.parent_path() / PathFromText(*found));
}

}  // namespace

std::optional<std::string> FindFileInAnyCase(std::string_view path) {
    // Anything but a folder at the exact path is taken, so that opening it can say
    // what it is (a FIFO, a device) instead of finding no file.
    return FindInAnyCase(
        path,
        [](const fs::file_status& status) {
            return fs::exists(status) && !fs::is_directory(status);
        },
        [](const fs::directory_entry& entry) {
            std::error_code error;
            return entry.is_regular_file(error);
        });
}

std::optional<std::string> FindFolderInAnyCase(std::string_view path) {
    return FindInAnyCase(
        path, [](const fs::file_status& status) { return fs::is_directory(status); },
        [](const fs::directory_entry& entry) {
            std::error_code error;
            return entry.is_directory(error);
        });
}

FolderFiles::FolderFiles(std::string_view folder) : Folder_(folder) {
    while (Folder_.size() > 1 && (Folder_.back() == '/' || Folder_.back() == kPathSeparator)) {
        Folder_.pop_back();
    }
    std::error_code error;
    for (fs::directory_iterator it(PathFromText(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            std::string name = TextFromPath(it->path().filename());
            Names_[AsciiLowerCase(name)].push_back(std::move(name));
        }
    }
    for (auto& [key, names] : Names_) {
        std::ranges::sort(names);
    }
}

std::optional<std::string> FolderFiles::Find(std::string_view name) const {
    const auto found = Names_.find(AsciiLowerCase(name));
    if (found == Names_.end()) {
        return std::nullopt;
    }
    const std::vector<std::string>& names = found->second;
    const bool exact = std::ranges::binary_search(names, name);
    return JoinPath(Folder_, exact ? name : std::string_view(names.front()));
}

}  // namespace kestrune
