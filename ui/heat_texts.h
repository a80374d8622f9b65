// The words of the heat layer: its toggle, its legend, and its scale.
#pragma once

#include <string>
#include <string_view>

#include "core/spawns/map_heat.h"

namespace kestrune {

inline constexpr std::string_view kHeatLayerName = "刷怪热度";
inline constexpr std::string_view kHeatLayerLegend =
    "每格预计的怪物数，按服务器放怪的规则算出（蓝少红多）；选中刷怪文件的几行时只算这几行";

// The scale's ends, such as "0 – 2.5 只/格".
std::string HeatScaleText(const MapHeat& heat);
// What the heat holds: its lines, and the monsters expected never to be placed.
std::string HeatSummaryText(const MapHeat& heat, bool chosenLines);

}  // namespace kestrune
