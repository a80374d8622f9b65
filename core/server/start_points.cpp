/*
 * Parses StartPoint.txt into start points, one for each line that names a map and both
 * coordinates.
 */
#include "server/start_points.h"

#include "server/loader_fields.h"
#include "server/loader_lines.h"

namespace kestrune {

ReadResult<std::vector<StartPoint>> ReadStartPointFile(std::string_view path) {
    return ReadLoaderLines<StartPoint>(
        path, [](std::string_view trimmed) -> std::optional<StartPoint> {
            FieldCursor fields(trimmed);
            const std::string_view map = fields.Next(kBlanks);
            const std::string_view x = fields.Next(kBlanks);
            const std::string_view y = fields.Next(kBlanks);
            // An empty y means fewer than three fields, so the line is skipped; fields after y are
            // ignored.
            if (y.empty()) {
                return std::nullopt;
            }
            return StartPoint{
                {}, std::string(map), {ReadLoaderNumber(x).Value, ReadLoaderNumber(y).Value}};
        });
}

}  // namespace kestrune
