/*
 * Reads the MapInfo and monster list files into plain strings. A shared template runs a per-line
 * extractor over the lines of a text file and keeps what it returns, in file order. Each list has
 * a line reader, a file reader that keeps the failure, and a form that drops it.
 */
#include "server/lists.h"

#include "files/file_reading.h"
#include "text/control_characters.h"
#include "text/text.h"

namespace kestrune {

namespace {

// The items that `itemFromLine` finds in the file's lines, in file order.
template <typename ItemFromLine>
ReadResult<std::vector<std::string>> ReadListFile(std::string_view path,
                                                  ItemFromLine itemFromLine) {
    const ReadResult<std::vector<std::string>> lines = ReadTextFileLines(path);
    // The result starts with the read's failure, and the items of whatever lines were read are
    // added to it.
    ReadResult<std::vector<std::string>> items{lines.Failure};
    for (const std::string& line : lines.Value) {
        if (std::optional<std::string> item = itemFromLine(line)) {
            items.Value.push_back(std::move(*item));
        }
    }
    return items;
}

}  // namespace

std::optional<std::string> MapListItemFromLine(std::string_view line) {
    const int open = FindText(line, "[");
    // The "]" is searched for only from the "[" on, so a line such as "a]b[c" holds no item.
    const int close = open == -1 ? -1 : FindText(line, "]", open);
    if (close == -1) {
        return std::nullopt;
    }
    // The text up to the "]", with whatever lies before the "[", is trimmed and returned.
    return TrimText(LeftOfText(line, close));
}

std::optional<std::string> MonsterNameFromLine(std::string_view line) {
    if (line.empty()) {
        return std::nullopt;
    }
    // Text from the first ";" on is dropped; an empty line was turned away above.
    std::string name = SplitText(line, ";").front();
    // The name is not trimmed: a name padded with spaces keeps them, and only a name of nothing
    // but spaces is refused. An empty name, from a line with ";" first, is not caught by this
    // test.
    const bool onlySpaces = !name.empty() && name.find_first_not_of(' ') == std::string::npos;
    if (onlySpaces || FindControlCharacter(name)) {
        return std::nullopt;
    }
    return name;
}

ReadResult<std::vector<std::string>> ReadMapListFile(std::string_view path) {
    return ReadListFile(path, MapListItemFromLine);
}

ReadResult<std::vector<std::string>> ReadMonsterFile(std::string_view path) {
    return ReadListFile(path, MonsterNameFromLine);
}

// Drops the reason: a file that cannot be read gives nothing rather than an empty list.
std::optional<std::vector<std::string>> ReadMapListItems(std::string_view path) {
    return ReadMapListFile(path).Optional();
}

std::optional<std::vector<std::string>> ReadMonsterNames(std::string_view path) {
    return ReadMonsterFile(path).Optional();
}

}  // namespace kestrune
