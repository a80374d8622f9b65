/*
 * Builds the placement rule for a map's size, choosing Step from the width and Margin from the
 * height.
 */
#include "spawns/placement_rule.h"

namespace kestrune {

PlacementRule PlacementRuleOf(std::int32_t width, std::int32_t height) {
    PlacementRule rule;
    rule.Width = width;
    rule.Height = height;
    rule.Step = width < 50 ? 2 : 3;
    rule.Margin = height < 30 ? 2 : height < 250 ? 20 : 50;
    return rule;
}

}  // namespace kestrune
