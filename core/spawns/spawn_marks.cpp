/*
 * Turns a spawn line into a map mark, gives the two squares drawn around it, and rewrites its
 * coordinates. ReadSpawnMark keeps the byte spans of x and y. MoveSpawnLine later uses those spans
 * to replace just those two fields of the same line. RangeSquare works from the lenient range,
 * ServerSquare from the server's.
 */
#include "spawns/spawn_marks.h"

#include <algorithm>
#include <limits>

#include "text/numbers.h"

namespace kestrune {

std::optional<SpawnMark> ReadSpawnMark(std::string_view line) {
    const SpawnLine parsed = ParseSpawnLine(line);
    // The line needs all seven fields, and x and y must be whole numbers. Range and count are read
    // leniently below, so "abc" there gives no mark failure.
    if (parsed.Kind != SpawnLineKind::Spawn || !parsed.Has(SpawnField::Time)) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> x = WholeNumber(parsed.Text(line, SpawnField::X));
    const std::optional<std::int32_t> y = WholeNumber(parsed.Text(line, SpawnField::Y));
    if (!x || !y) {
        return std::nullopt;
    }
    SpawnMark mark;
    mark.Map = parsed.Text(line, SpawnField::Map);
    mark.X = *x;
    mark.Y = *y;
    mark.Monster = parsed.Text(line, SpawnField::Monster);
    // Range is read twice: as a click's range field for the drawn square, and as the servers read
    // it for the server square.
    mark.Range = TextToNumber(parsed.Text(line, SpawnField::Range));
    mark.ServerRange = ServerNumber(parsed.Text(line, SpawnField::Range), SpawnField::Range);
    mark.CountText = parsed.Text(line, SpawnField::Count);
    mark.Count = TruncateToInt32(TextToNumber(mark.CountText));
    mark.XSpan = parsed.Fields[static_cast<std::size_t>(SpawnField::X)];
    mark.YSpan = parsed.Fields[static_cast<std::size_t>(SpawnField::Y)];
    return mark;
}

SquareCorners RangeSquare(double cx, double cy, double range) {
    // The square reaches twice the range on each side: centre 10 with range 1.5 runs from 7 to 13.
    const double reach = range * 2;
    return {TruncateToInt32(cx - reach), TruncateToInt32(cy - reach), TruncateToInt32(cx + reach),
            TruncateToInt32(cy + reach)};
}

std::optional<SquareCorners> ServerSquare(const SpawnMark& mark) {
    if (mark.ServerRange < 1) {
        return std::nullopt;
    }
    // x ± range may pass the 32-bit limits: the side stops there, far off any map.
    const auto side = [](std::int32_t centre, std::int64_t offset) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(centre + offset, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    // With x 5 and range 3 the square runs from 2 to 8. The sum is formed in 64 bits, so a centre
    // near the limit cannot overflow before the clamp.
    return SquareCorners{side(mark.X, -mark.ServerRange), side(mark.Y, -mark.ServerRange),
                         side(mark.X, mark.ServerRange), side(mark.Y, mark.ServerRange)};
}

// The spans are offsets into the line that `mark` was read from. Another line would have its
// fields at other offsets.
std::string MoveSpawnLine(std::string_view line, const SpawnMark& mark, std::int32_t x,
                          std::int32_t y) {
    // y stands after x, so it is replaced first and x's offset stays valid.
    std::string moved(line);
    moved.replace(mark.YSpan.Offset, mark.YSpan.Length, NumberToText(y));
    moved.replace(mark.XSpan.Offset, mark.XSpan.Length, NumberToText(x));
    return moved;
}

}  // namespace kestrune
