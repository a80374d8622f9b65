// MapInfo files and monster exports of any content, read the way the list
// readers read them: decoded, split into lines, each line judged by
// the map-list rule and the monster rule. Files in GBK, UTF-8 and UTF-16 alike.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/lists.h"
#include "core/text/control_characters.h"
#include "core/text/gbk.h"
#include "core/text/lines.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::IsValidUtf8;
using kestrune::fuzz::Require;

void CheckMapListItem(std::string_view line) {
    const std::optional<std::string> item = kestrune::MapListItemFromLine(line);
    const std::size_t open = line.find('[');
    const bool expected =
        open != std::string_view::npos && line.find(']', open) != std::string_view::npos;
    Require(item.has_value() == expected, "an item exactly for a line with [ and a ] after it");
    if (!item) {
        return;
    }
    Require(line.find(*item) != std::string_view::npos, "the item is part of its line");
    Require(item->back() == ']' && item->find('[') != std::string::npos, "the item is bracketed");
    Require(item->front() != ' ', "the item starts without a space");
    Require(IsValidUtf8(*item), "the item is whole characters");
}

// A first field that cannot be a name: only spaces, or a control character.
bool IsUnlistable(std::string_view field) {
    const bool onlySpaces = !field.empty() && field.find_first_not_of(' ') == std::string::npos;
    return onlySpaces || kestrune::FindControlCharacter(field).has_value();
}

void CheckMonsterName(std::string_view line) {
    const std::optional<std::string> name = kestrune::MonsterNameFromLine(line);
    const std::string_view field = line.substr(0, line.find(';'));
    Require(name.has_value() == (!line.empty() && !IsUnlistable(field)),
            "a name for each non-empty line whose first field can be a name");
    if (name) {
        Require(*name == field, "the name is the first field");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = kestrune::DecodeTextFile(kestrune::fuzz::AsBytes(data, size));
    Require(IsValidUtf8(text), "decoded text is well-formed");
    const std::vector<std::string> lines = kestrune::SplitLines(text);
    std::size_t lineBytes = 0;
    for (const std::string& line : lines) {
        Require(line.find_first_of("\r\n") == std::string::npos, "lines hold no line break");
        lineBytes += line.size();
        CheckMapListItem(line);
        CheckMonsterName(line);
    }
    Require(lines.size() <= text.size(), "no line out of nothing");
    Require(lineBytes <= text.size(), "lines are parts of the text");
    return 0;
}
