#include "server/map_entry.h"

#include <algorithm>
#include <limits>

#include "files/paths.h"
#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::string_view kTab = "\t";  // character code 9

// Position of the first space or TAB at or after `start`, or -1.
int FindBlank(std::string_view text, int start) {
    const int space = FindText(text, " ", start);
    const int tab = FindText(text, kTab, start);
    if (space == -1 || tab == -1) {
        return std::max(space, tab);
    }
    return std::min(space, tab);
}

// The word after "[": blanks right after the "[" are skipped and the word ends
// at the first space or TAB, as servers read the map code. Without a blank
// after the word there is no word. An item without "[" is read from its start.
std::string InnerWord(std::string_view item, int open) {
    int first = std::max(open + 1, 1);
    // Blanks are one byte each, so the leading blank bytes of the rest count its
    // leading blank characters; one pass keeps long runs of blanks cheap.
    const std::string rest = MiddleOfText(item, first, std::numeric_limits<int>::max());
    first += static_cast<int>(std::min(rest.find_first_not_of(" \t"), rest.size()));
    const int end = FindBlank(item, first);
    return end == -1 ? std::string() : MiddleOfText(item, first, end - first);
}

}  // namespace

MapEntry ParseMapEntry(std::string_view item) {
    const int open = FindText(item, "[");
    const std::string word = InnerWord(item, open);
    MapEntry entry{word, {}};
    // "name|file": the map name, then the map file name.
    if (FindText(word, "|") != -1) {
        const std::vector<std::string> parts = SplitText(word, "|", 2);
        entry.MapName = parts[0];
        entry.MapFile = parts[1];
    }
    // "<file>name": the arrow parts, the file part losing its first character
    // (the "<"). The search starts at the "[" position, used in the word.
    if (FindText(word, ">", open) != -1) {
        const std::vector<std::string> parts = SplitText(word, ">", 2);
        entry.MapName = parts[1];
        entry.MapFile = ReplaceInText(parts[0], -1, 1, "");
    }
    if (entry.MapName.empty()) {
        entry.MapName = entry.MapFile;
    }
    return entry;
}

std::string MapNameKey(std::string_view name) {
    return AsciiLowerCase(name);
}

std::string MapFilePath(std::string_view folder, std::string_view mapFile) {
    const std::string name = std::string(mapFile) + ".MAP";
    const bool separated =
        folder.empty() || folder.back() == '/' || folder.back() == kPathSeparator;
    return separated ? std::string(folder) + name : JoinPath(folder, name);
}

}  // namespace kestrune
