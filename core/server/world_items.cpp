#include "server/world_items.h"

#include <algorithm>

#include "text/text.h"

namespace kestrune {

// True when any flag's name matches ignoring ASCII case, so "safe" counts as SAFE.
bool MapDefinition::HasFlag(std::string_view name) const {
    return std::ranges::any_of(
        Flags, [name](const MapFlag& flag) { return EqualIgnoringAsciiCase(flag.Name, name); });
}

}  // namespace kestrune
