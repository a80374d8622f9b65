#include "map/map_path.h"

#include <filesystem>

#include "files/file_reading.h"
#include "files/paths.h"
#include "text/text.h"

namespace kestrune {

namespace fs = std::filesystem;

std::optional<std::string> FindMapFile(std::string_view path) {
    if (FileExists(path)) {
        return std::string(path);
    }
    const fs::path asked = PathFromText(path);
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
