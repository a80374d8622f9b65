// The heat as a picture over the map: one pixel per cell, transparent where no monster
// lands, else a colour from blue (few) to red (the most on any cell), half see-through
// so that the walls show beneath.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "core/spawns/map_heat.h"

namespace kestrune {

// The colour of a cell with this share of the most on any cell (0 … 1).
QColor HeatColour(double share);

// The picture of the heat of a map of this size; may be made on any thread.
QImage HeatPicture(const MapHeat& heat, QSize cells);

// The scale, from few on the left to the most on the right.
QImage HeatScaleImage(QSize size);

}  // namespace kestrune
