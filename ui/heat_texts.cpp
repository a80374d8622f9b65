#include "ui/heat_texts.h"

#include "core/text/numbers.h"

namespace kestrune {

namespace {

// Monsters per cell, to two or three figures: a sparse heat holds small ones.
std::string PerCell(double monsters) {
    return FixedText(monsters, monsters < 1 ? 3 : monsters < 10 ? 2 : 1);
}

}  // namespace

std::string HeatScaleText(const MapHeat& heat) {
    return "0 – " + PerCell(heat.Most) + " 只/格";
}

std::string HeatSummaryText(const MapHeat& heat, bool chosenLines) {
    return std::string(kHeatLayerName) + "：" + (chosenLines ? "所选的 " : "本图的 ") +
           std::to_string(heat.SpawnLines) + " 行刷怪，每格最多约 " + PerCell(heat.Most) +
           " 只；预计放不下 " + FixedText(heat.Dropped, 1) + " 只";
}

}  // namespace kestrune
