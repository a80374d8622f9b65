/*
 * Sorts the lines of a MapInfo file into include lines, map headers and gates. Each line goes to
 * the first of these readers that accepts it. A header gives a map's name and file from its
 * bracketed item, then its description, server index and flags. A gate gives two map names and two
 * positions, and is marked when a number field is not clean. The file reader attaches the path and
 * line number to each item and leaves include lines unresolved.
 */
#include "server/map_info_lines.h"

#include <array>

#include "server/lists.h"
#include "server/loader_fields.h"
#include "server/map_entry.h"
#include "server/map_flags.h"
#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::array<std::string_view, 2> kIncludeKeywords = {"loadmapinfo", "ConnectMapInfo"};

bool IsHeader(std::string_view trimmed) {
    // The test runs on the trimmed line, so a header may be indented.
    return trimmed.starts_with('[');
}

MapFlag FlagOf(std::string_view text) {
    MapFlag flag;
    // A flag without "(" keeps its whole text as its name. Without ")", the argument runs to the
    // end, so "MUSIC(3" gives "3".
    const std::size_t open = text.find('(');
    flag.Name = text.substr(0, open);
    if (open != std::string_view::npos) {
        const std::size_t close = text.find(')', open);
        flag.Argument =
            text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    }
    // Known is judged on the whole text, argument included, since the flags with arguments are
    // recognised by their start.
    flag.Known = IsKnownMapFlag(text);
    return flag;
}

}  // namespace

std::optional<std::string> MapInfoIncludeName(std::string_view line) {
    for (const std::string_view keyword : kIncludeKeywords) {
        // Only the start of the untrimmed line is compared. An indented include line is therefore
        // not matched, and "loadmapinfoX file" does match.
        if (line.size() >= keyword.size() &&
            EqualIgnoringAsciiCase(line.substr(0, keyword.size()), keyword)) {
            FieldCursor fields(line);
            fields.Next(kBlanks);
            // The first field is the keyword, or the word it begins. The rest after the blanks is
            // trimmed at its end too, so a name with spaces in it stays whole.
            return std::string(TrimLoaderLine(fields.Rest(kBlanks)));
        }
    }
    return std::nullopt;
}

std::optional<MapDefinition> MapDefinitionFromLine(std::string_view line) {
    const std::string_view trimmed = TrimLoaderLine(line);
    const std::optional<std::string> item = MapListItemFromLine(trimmed);
    if (!IsHeader(trimmed) || !item) {
        return std::nullopt;
    }
    const MapEntry entry = ParseMapEntry(*item);
    // An item whose word cannot be read, such as "[TOWN]" with no blank after the name, gives no
    // map.
    if (entry.MapName.empty()) {
        return std::nullopt;
    }
    MapDefinition map;
    map.Item = *item;
    map.Name = entry.MapName;
    map.File = entry.MapFile;
    const std::size_t close = trimmed.find(']');
    // The trimmed line starts with "[" and has a "]" after it, as the item check found, so this
    // cut stays in range. The first field inside is the map word, already parsed, and is skipped.
    FieldCursor inside(trimmed.substr(1, close - 1));
    inside.Next(kBlanksAndCommas);
    map.Description = inside.NextName(kBlanksAndCommas);
    // The server index is 0 when its field is missing or not a clean number; unlike in gates,
    // cleanness is not kept.
    map.ServerIndex = ReadLoaderNumber(inside.Next(kBlanksAndCommas)).Value;
    FieldCursor flags(trimmed.substr(close + 1));
    // Flags end at the first empty field, which Next gives only when nothing but separators is
    // left.
    for (std::string_view flag = flags.Next(kBlanksAndCommas); !flag.empty();
         flag = flags.Next(kBlanksAndCommas)) {
        map.Flags.push_back(FlagOf(flag));
    }
    return map;
}

std::optional<Gate> GateFromLine(std::string_view line) {
    const std::string_view trimmed = TrimLoaderLine(line);
    // The untrimmed line is passed to MapInfoIncludeName, matching the check in ReadMapInfoFile.
    if (IsSkippedLine(trimmed) || IsHeader(trimmed) || MapInfoIncludeName(line)) {
        return std::nullopt;
    }
    FieldCursor fields(trimmed);
    Gate gate;
    bool clean = true;
    // Each number read through this lambda folds its cleanness into `clean`. One missing or bad
    // number marks the whole gate Malformed, and such fields still read as 0.
    const auto number = [&](std::string_view separators) {
        const LoaderNumber read = ReadLoaderNumber(fields.Next(separators));
        clean = clean && read.Clean;
        return read.Value;
    };
    gate.FromMap = fields.Next(kBlanksAndCommas);
    gate.From.X = number(kBlanksAndCommas);
    gate.From.Y = number(kBlanksAndCommas);
    // Both "A 1 2 -> B 3 4" and "A 1 2 ->B 3 4" give "B", because the arrow's bytes are skipped as
    // separators.
    gate.ToMap = fields.Next(" ,->\t");
    gate.To.X = number(kBlanksAndCommas);
    // ";" also ends this field, so with a comment glued on, as in "4;note", Y reads 4.
    gate.To.Y = number(" ,;\t");
    gate.Malformed = !clean;
    return gate;
}

ReadResult<MapInfoFile> ReadMapInfoFile(std::string_view path) {
    const ReadResult<std::vector<std::string>> lines = ReadTextFileLines(path);
    ReadResult<MapInfoFile> file{lines.Failure};
    for (std::size_t i = 0; i < lines.Value.size(); ++i) {
        const std::string& line = lines.Value[i];
        SourceLine source{std::string(path), i + 1};
        if (std::optional<std::string> include = MapInfoIncludeName(line)) {
            // An include line is kept with only its name and place; finding its file is left to
            // the caller.
            file.Value.Includes.push_back({std::move(source), std::move(*include), {}, false});
        } else if (std::optional<MapDefinition> map = MapDefinitionFromLine(line)) {
            map->Source = std::move(source);
            file.Value.Maps.push_back(std::move(*map));
        } else if (std::optional<Gate> gate = GateFromLine(line)) {
            gate->Source = std::move(source);
            file.Value.Gates.push_back(std::move(*gate));
        }
    }
    return file;
}

}  // namespace kestrune
