/*
 * Splits a spawn-list line into its kind and the byte spans of its blank-separated fields, and
 * reads field numbers the way the servers do. ParseSpawnLine settles the kind first and only then
 * splits, so a skipped line keeps no fields. WholeNumber accepts a field only when all of it is a
 * number; ServerNumber turns anything else into 0, or -1 for the time.
 */
#include "spawns/spawn_lines.h"

#include <algorithm>
#include <charconv>

#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kInclude = "loadgen";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The match starts at byte 0 and needs a blank or the line's end after the word, so "loadgenX" and
// "  loadgen x" are spawn lines, not include lines.
bool IsInclude(std::string_view line) {
    return line.size() >= kInclude.size() &&
           EqualIgnoringAsciiCase(line.substr(0, kInclude.size()), kInclude) &&
           (line.size() == kInclude.size() || IsBlank(line[kInclude.size()]));
}

std::vector<FieldSpan> SplitFields(std::string_view line) {
    std::vector<FieldSpan> fields;
    fields.reserve(kSpawnFieldCount);
    // Each pass starts at a field's first non-blank byte and ends at the next blank, or at the
    // line's end when find_first_of gives npos. For "  A 1" the spans are {2, 1} and {4, 1}.
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        fields.push_back({start, end - start});
        start = line.find_first_not_of(kBlanks, end);
    }
    return fields;
}

}  // namespace

SpawnLine ParseSpawnLine(std::string_view line) {
    SpawnLine parsed;
    // Only a ";" in the very first byte marks a comment; "  ;x" is read as a spawn line.
    if (line.starts_with(';') || line.find_first_not_of(kBlanks) == std::string_view::npos) {
        return parsed;
    }
    parsed.Kind = IsInclude(line) ? SpawnLineKind::Include : SpawnLineKind::Spawn;
    parsed.Fields = SplitFields(line);
    return parsed;
}

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    // from_chars takes a "-" but no "+"; a sign alone or before another sign is no number.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    // from_chars stops at the first byte it cannot take, so the end check turns "12a" into no
    // number; a value beyond 32 bits comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::int32_t ServerNumber(std::string_view text, SpawnField field) {
    // A missing field reads as "", which is no number, so a missing time gives -1 and any other
    // missing field 0.
    return WholeNumber(text).value_or(field == SpawnField::Time ? -1 : 0);
}

bool SameMapName(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(a, b);
}

}  // namespace kestrune
