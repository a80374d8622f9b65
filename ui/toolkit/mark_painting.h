// How marks look on the map: range squares and captions, painted alike onto the
// map picture (the area tool) and over it (the list's spawns).
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <string_view>

namespace kestrune {

// The canvas's two preset colours: the pen and the text background are purple,
// the text is yellow, so marks read on white (passable) and black (blocked) cells.
inline const QColor kMarkPurple(128, 0, 128);
inline const QColor kMarkYellow(255, 255, 0);
// A spawn under the pointer or on the list's current line.
inline const QColor kMarkHighlight(255, 0, 0);
// A selected spawn.
inline const QColor kMarkSelected(0, 96, 255);
// The lighter pens of the square in which the servers pick a spawn's cells, drawn
// inside the spawn's square.
inline const QColor kMarkPurpleFaint(192, 128, 192);
inline const QColor kMarkHighlightFaint(255, 128, 128);
inline const QColor kMarkSelectedFaint(128, 176, 255);
// The outline around a spawn whose line has an error, or warnings only.
inline const QColor kMarkError(230, 0, 0);
inline const QColor kMarkWarning(240, 190, 0);

// The outline from (left, top) to (right, bottom), both corners included; corners
// may come in either order. `bounds` is the picture's extent: corners far outside
// it are brought to just outside, which shows the same.
void PaintRectangle(QPainter& painter, const QColor& pen, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom, const QRect& bounds);

// The text with its top-left corner at (x, y); CR LF starts a new line.
void PaintCaption(QPainter& painter, std::int32_t x, std::int32_t y, std::string_view text);

// The pixels that PaintCaption covers from (0, 0).
QSize CaptionSize(std::string_view text);

}  // namespace kestrune
