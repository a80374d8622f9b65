// Checks of what the canvas paints, against positions that the tests compute
// themselves: outlines at their corners, captions where they start.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace kestrune::testing {

inline const QRgb kPurple = qRgb(128, 0, 128);
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kWhite = qRgb(255, 255, 255);

// left, top, right and bottom as a QRect's two corners, kept as given (also swapped).
QRect Corners(int left, int top, int right, int bottom);

// The cells from corner to corner, whichever way round the corners come (QRect's own
// normalized() is off by one for swapped corners).
QRect Square(const QRect& corners);

// The outline from corner to corner is drawn in `pen`: each of its corners that lies
// on the picture has that colour, and the cell diagonally outside it is still white
// (each unless the caption covers it).
void CheckOutline(const QImage& picture, const QRect& corners, const QRect& caption = {},
                  QRgb pen = kPurple);

// Where a caption written at `at` may reach: two lines of 9-pixel text.
QRect CaptionArea(QPoint at);

// The smallest rectangle holding every pixel of the area that is not white.
QRect PaintedWithin(const QImage& picture, const QRect& area);

// The smallest rectangle holding every pixel of `within` (the whole picture when
// null) in which two pictures of one size differ.
QRect DifferingArea(const QImage& picture, const QImage& other, const QRect& within = {});

}  // namespace kestrune::testing
