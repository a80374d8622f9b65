/*
 * Reads a spawn line's numbers as the servers take them, for placement and statistics. Map and
 * Monster view the caller's line, so that line must outlive the values.
 */
#include "spawns/spawn_values.h"

namespace kestrune {

namespace {

// The eighth field follows the seven named ones, at index 7.
constexpr std::size_t kConcentrationField = kSpawnFieldCount;

}  // namespace

std::int32_t ConcentrationPercent(const SpawnLine& parsed, std::string_view line) {
    if (parsed.Fields.size() <= kConcentrationField) {
        return 0;
    }
    const FieldSpan field = parsed.Fields[kConcentrationField];
    // Text that is no whole number, such as "50%", gives 0, the same as a missing field.
    return WholeNumber(line.substr(field.Offset, field.Length)).value_or(0);
}

std::optional<SpawnValues> ReadSpawnValues(std::string_view line) {
    const SpawnLine parsed = ParseSpawnLine(line);
    if (parsed.Kind != SpawnLineKind::Spawn || !parsed.Has(SpawnField::Time)) {
        return std::nullopt;
    }
    const auto number = [&](SpawnField field) {
        return ServerNumber(parsed.Text(line, field), field);
    };
    SpawnValues values;
    values.Map = parsed.Text(line, SpawnField::Map);
    values.Monster = parsed.Text(line, SpawnField::Monster);
    values.Spread = {number(SpawnField::X), number(SpawnField::Y), number(SpawnField::Range),
                     number(SpawnField::Count), ConcentrationPercent(parsed, line)};
    values.Time = number(SpawnField::Time);
    return values;
}

}  // namespace kestrune
