#include "spawns/spawn_edits.h"

#include <algorithm>
#include <cstdlib>

namespace kestrune {

std::string ReplaceFields(std::string_view line, const FieldValues& values) {
    const SpawnLine parsed = ParseSpawnLine(line);
    std::string edited(line);
    // From the last field to the first, so that the earlier fields' offsets stay valid.
    for (std::size_t i = std::min(kSpawnFieldCount, parsed.Fields.size()); i-- > 0;) {
        if (values[i]) {
            edited.replace(parsed.Fields[i].Offset, parsed.Fields[i].Length, *values[i]);
        }
    }
    return edited;
}

int RangeReaching(int dx, int dy) {
    return std::max(std::abs(dx), std::abs(dy)) / 2;
}

}  // namespace kestrune
