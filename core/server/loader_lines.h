// Reading a list file of the server line by line into items, as its loaders do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/loader_fields.h"
#include "server/world_items.h"

namespace kestrune {

// The items that `itemOf` finds in the file's lines, trimmed and with the skipped
// ones left out (see IsSkippedLine), each with its Source set; or why the file cannot
// be read.
template <typename Item, typename ItemOf>
ReadResult<std::vector<Item>> ReadLoaderLines(std::string_view path, ItemOf itemOf) {
    const ReadResult<std::vector<std::string>> lines = ReadTextFileLines(path);
    ReadResult<std::vector<Item>> items{lines.Failure};
    for (std::size_t i = 0; i < lines.Value.size(); ++i) {
        const std::string_view trimmed = TrimLoaderLine(lines.Value[i]);
        if (IsSkippedLine(trimmed)) {
            continue;
        }
        if (std::optional<Item> item = itemOf(trimmed)) {
            item->Source = SourceLine{std::string(path), i + 1};
            items.Value.push_back(std::move(*item));
        }
    }
    return items;
}

}  // namespace kestrune
