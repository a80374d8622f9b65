/*
 * Paints a rectangle mark as a one-pixel outline in cell coordinates, and a caption as yellow text
 * on purple. CaptionSize measures with the same font, flags and line conversion that PaintCaption
 * draws with, so the two agree on the space a caption covers.
 */
#include "ui/toolkit/mark_painting.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

void PaintRectangle(QPainter& painter, const QColor& pen, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom, const QRect& bounds) {
    // Corners are clamped to one cell past the bounds on each side. With bounds 0..99, a left of
    // -50 becomes -1, so an edge beyond the map is drawn just outside it.
    const int outsideLeft = bounds.left() - 1;
    const int outsideRight = bounds.right() + 1;
    const int outsideTop = bounds.top() - 1;
    const int outsideBottom = bounds.bottom() + 1;
    // minmax orders the clamped corners, so they may arrive in either order.
    const auto [x1, x2] = std::minmax({std::clamp(left, outsideLeft, outsideRight),
                                       std::clamp(right, outsideLeft, outsideRight)});
    const auto [y1, y2] = std::minmax({std::clamp(top, outsideTop, outsideBottom),
                                       std::clamp(bottom, outsideTop, outsideBottom)});
    // One pixel wide at every zoom.
    QPen line(pen);
    line.setCosmetic(true);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    // When both corners coincide, a single point is drawn, since a rectangle of zero size would
    // not show.
    if (x1 == x2 && y1 == y2) {
        painter.drawPoint(x1, y1);  // the square of range 0
    } else {
        // The integer form covers columns x1..x2 and rows y1..y2.
        painter.drawRect(x1, y1, x2 - x1, y2 - y1);
    }
}

namespace {

QString CaptionLines(std::string_view text) {
    QString lines = QtText(text);
    // CR LF becomes LF, so that each line break is counted once.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;

}  // namespace

QSize CaptionSize(std::string_view text) {
    // The 4096-pixel square is only the layout box; TextDontClip lets text run past it.
    return QFontMetrics(CanvasFont())
        .boundingRect(QRect(0, 0, 4096, 4096), kCaptionFlags, CaptionLines(text))
        .size();
}

void PaintCaption(QPainter& painter, std::int32_t x, std::int32_t y, std::string_view text) {
    const QString lines = CaptionLines(text);
    painter.setFont(CanvasFont());
    painter.setPen(kMarkYellow);
    painter.setBackground(kMarkPurple);
    // Opaque mode fills the text's background with purple. The mode is reset after drawing so that
    // later drawing gets no background.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(QRectF(x, y, 4096, 4096), kCaptionFlags, lines);
    painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace kestrune
