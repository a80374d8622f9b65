/*
 * Compares what the canvas paints against rectangles that the tests compute themselves. Square
 * orders corners given in any order. CheckOutline looks only at the four corner pixels of that
 * square and at the pixel diagonally outside each one. PaintedWithin and DifferingArea scan row by
 * row and return the bounding box of pixels that are not white, or that differ between two
 * pictures. Every colour check compares pixel() against the qRgb constants in the header.
 */
#include "tests/ui/support/painted_marks.h"

#include <QTest>
#include <algorithm>

namespace kestrune::testing {

QRect Corners(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Taking the min and max of each axis keeps both corners inclusive. Corners (28,23)-(8,3) give the
// rectangle (8,3)-(28,23), which is 21 cells wide.
QRect Square(const QRect& corners) {
    return QRect(QPoint(std::min(corners.left(), corners.right()),
                        std::min(corners.top(), corners.bottom())),
                 QPoint(std::max(corners.left(), corners.right()),
                        std::max(corners.top(), corners.bottom())));
}

void CheckOutline(const QImage& picture, const QRect& corners, const QRect& caption, QRgb pen) {
    const QRect square = Square(corners);
    // outward[i] belongs to corner[i]: top-left steps up-left, and bottom-right steps down-right.
    // Each outside pixel therefore lies diagonally off the outline.
    const QPoint outward[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const QPoint corner[] = {square.topLeft(), square.topRight(), square.bottomLeft(),
                             square.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        // Corners that are off the picture or under the caption are skipped, so an outline that
        // reaches beyond the canvas can still be checked.
        if (picture.rect().contains(corner[i]) && !caption.contains(corner[i])) {
            QCOMPARE(picture.pixel(corner[i]), pen);
        }
        const QPoint outside = corner[i] + outward[i];
        if (picture.rect().contains(outside) && !caption.contains(outside)) {
            QCOMPARE(picture.pixel(outside), kWhite);
        }
    }
}

QRect CaptionArea(QPoint at) {
    return QRect(at, QSize(60, 24));
}

QRect PaintedWithin(const QImage& picture, const QRect& area) {
    QRect painted;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != kWhite) {
                // Uniting one-pixel rectangles grows the bounding box. A null QRect united with a
                // rectangle gives that rectangle, so an area that is entirely white returns a null
                // rectangle.
                painted |= QRect(x, y, 1, 1);
            }
        }
    }
    return painted;
}

QRect DifferingArea(const QImage& picture, const QImage& other, const QRect& within) {
    // `other` is read at the same coordinates, so it must cover `part` too.
    const QRect part = within.isNull() ? picture.rect() : within;
    QRect area;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (picture.pixel(x, y) != other.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

}  // namespace kestrune::testing
