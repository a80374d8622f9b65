/*
 * Parses a guard line into a name, a map, a position and a direction, and rejects lines that lack
 * a name or map. ReadGuardFile applies this to each line through ReadLoaderLines.
 */
#include "server/guard_list.h"

#include "server/loader_fields.h"
#include "server/loader_lines.h"

namespace kestrune {

std::optional<Guard> GuardFromLine(std::string_view trimmed) {
    FieldCursor fields(trimmed);
    Guard guard;
    guard.Name = fields.NextName(kBlanks);
    guard.Map = fields.Next(kBlanks);
    if (guard.Name.empty() || guard.Map.empty()) {
        return std::nullopt;
    }
    const std::string_view rest = fields.Rest(kBlanks);
    guard.Bracketed = rest.starts_with('[');
    std::string_view position = rest;
    if (guard.Bracketed) {
        const std::size_t close = rest.find(']');
        // The length drops the closing bracket, and anything from '|' on is ignored. For example,
        // "[12,34|x] 3" gives position "12,34", and the direction is read from " 3". Without ']',
        // nothing is left for the direction.
        position = rest.substr(1, close == std::string_view::npos ? close : close - 1);
        position = position.substr(0, position.find('|'));
        fields = FieldCursor(close == std::string_view::npos ? "" : rest.substr(close + 1));
    }
    FieldCursor cell(position);
    guard.At.X = ReadLoaderNumber(cell.Next(kBlanksAndCommas)).Value;
    guard.At.Y = ReadLoaderNumber(cell.Next(" ,:\t")).Value;
    // Unbracketed, the direction is read from where the Y field left off.
    if (!guard.Bracketed) {
        fields = cell;
    }
    guard.Direction = ReadLoaderNumber(fields.Next(" :\t")).Value;
    return guard;
}

ReadResult<std::vector<Guard>> ReadGuardFile(std::string_view path) {
    return ReadLoaderLines<Guard>(path, GuardFromLine);
}

}  // namespace kestrune
