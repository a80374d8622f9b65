#include "map/map_path.h"

#include <filesystem>

#include "files/paths.h"
#include "text/text.h"

namespace kestrune {

namespace fs = std::filesystem;

std::optional<std::string> FindMapFile(std::string_view path) {
    const fs::path asked = PathFromText(path);
    // Anything but a folder at the exact path is taken, so that opening it can say
    // what it is (a FIFO, a device) instead of finding no file.
    std::error_code statusError;
    const fs::file_status status = fs::status(asked, statusError);
    if (fs::exists(status) && !fs::is_directory(status)) {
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
        std::error_code typeError;
        if (EqualIgnoringAsciiCase(name, askedName) && (!found || name < *found) &&
            it->is_regular_file(typeError)) {
            found = name;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return TextFromPath(asked.parent_path() / PathFromText(*found));
}

}  // namespace kestrune
