/*
 * Turns paths, and text that holds paths, into forms that compare equal on Windows however they
 * are spelled, and returns them unchanged on other systems.
 */
#include "tests/support/comparable_paths.h"

#include <algorithm>

#include "core/files/paths.h"
#include "core/text/text.h"

namespace kestrune::testing {

bool FileNamesIgnoreCase() {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

std::string ComparablePath(std::string_view path) {
    if (!FileNamesIgnoreCase()) {
        return std::string(path);
    }
    // lexically_normal removes "." and resolves ".." parts before make_preferred turns separators
    // into "\"; lower-casing comes last and touches ASCII letters only.
    return AsciiLowerCase(TextFromPath(PathFromText(path).lexically_normal().make_preferred()));
}

std::string ComparableText(std::string_view text) {
    if (!FileNamesIgnoreCase()) {
        return std::string(text);
    }
    std::string comparable;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // When a backslash is followed by another, the second is skipped, so the two characters in
        // a\\b become a\b, and three backslashes in a row become two.
        const bool escapedBackslash = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\';
        comparable += text[i] == '/' ? '\\' : text[i];
        i += escapedBackslash ? 1 : 0;
    }
    return AsciiLowerCase(comparable);
}

std::optional<std::string> ComparableFoundPath(const std::optional<std::string>& path) {
    return path ? std::optional(ComparablePath(*path)) : std::nullopt;
}

std::vector<std::string> ComparablePaths(const std::vector<std::string>& paths) {
    std::vector<std::string> comparable(paths.size());
    std::transform(paths.begin(), paths.end(), comparable.begin(),
                   [](const std::string& path) { return ComparablePath(path); });
    return comparable;
}

}  // namespace kestrune::testing
