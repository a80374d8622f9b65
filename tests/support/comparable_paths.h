// Paths as the system compares them, so that a test's expected path matches the
// path found however each spells it. Windows names files without letter case and
// takes "/" and "\" alike: there a path becomes its lexically normal form with
// "\" and lower-case ASCII letters. Elsewhere a path stays as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::testing {

std::string ComparablePath(std::string_view path);
std::optional<std::string> ComparableFoundPath(const std::optional<std::string>& path);
std::vector<std::string> ComparablePaths(const std::vector<std::string>& paths);

// Text that holds paths, as ComparablePath compares them: on Windows lower-case
// ASCII letters, "\" for "/" and for JSON's escaped "\\"; elsewhere as it is.
std::string ComparableText(std::string_view text);

// Whether the system names files without letter case (Windows).
bool FileNamesIgnoreCase();

}  // namespace kestrune::testing
