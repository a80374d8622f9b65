// Map list items of any content, raw and as decoded from a MapInfo line: the
// parse never fails, takes both names out of the item itself, and the path is
// the folder, a separator where the folder lacks one, the file name and ".MAP".
//
// Input: the MAP folder text, a NUL byte, then the item's bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/server/lists.h"
#include "core/server/map_entry.h"
#include "core/text/gbk.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::IsValidUtf8;
using kestrune::fuzz::Require;

bool HasBlank(std::string_view name) {
    return name.find_first_of(" \t") != std::string_view::npos;
}

void CheckEntry(std::string_view folder, std::string_view item) {
    const kestrune::MapEntry entry = kestrune::ParseMapEntry(item);
    Require(!entry.MapName.empty() || entry.MapFile.empty(), "a map name whenever a file name");
    Require(item.find(entry.MapFile) != std::string_view::npos, "the file name is in the item");
    Require(item.find(entry.MapName) != std::string_view::npos, "the map name is in the item");
    Require(!HasBlank(entry.MapFile) && !HasBlank(entry.MapName), "names end at a blank");
    if (IsValidUtf8(item)) {
        Require(IsValidUtf8(entry.MapFile) && IsValidUtf8(entry.MapName),
                "names of a well-formed item are whole characters");
    }
    const std::string path = kestrune::MapFilePath(folder, entry.MapFile);
    const std::string file = entry.MapFile + ".MAP";
    Require(path.starts_with(folder) && path.ends_with(file) &&
                path.size() - folder.size() - file.size() <= 1,
            "folder, a separator where it lacks one, file, .MAP");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = kestrune::fuzz::SplitFields(kestrune::fuzz::AsBytes(data, size), 2);
    const std::string_view folder = fields[0];
    const std::string_view itemBytes = fields[1];
    CheckEntry(folder, itemBytes);
    const std::string line = kestrune::BytesToText(itemBytes);
    CheckEntry(folder, line);
    if (const std::optional<std::string> item = kestrune::MapListItemFromLine(line)) {
        CheckEntry(folder, *item);
    }
    return 0;
}
