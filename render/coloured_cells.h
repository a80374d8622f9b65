// Colouring the cells in view for painting, so that only they are ever turned into
// colour, however large the map.
#pragma once

#include <QImage>
#include <QRect>

namespace kestrune {

// The cells of `part` of a one-bit picture (Format_Mono or Format_MonoLSB, opaque
// colours), each in its colour from the picture's colour table; where a one-bit shade
// layer of the same size (or a null image for none) has an opaque colour, darkened to
// that colour channel by channel, and unchanged where it is transparent. One pixel
// for each `step` × `step` cells, showing the first of them, from the part's top-left
// cell on. A null image when there is no memory for it.
QImage ColouredCells(const QImage& picture, const QImage& shade, const QRect& part, int step);

}  // namespace kestrune
