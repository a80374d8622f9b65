/*
 * Draws the map's markers and name labels as images of fixed pixel size, on transparent
 * premultiplied ground. MarkerImage keeps each picture in a function-static map keyed by kind and
 * normalised facing, so each is drawn on first use and the returned reference lasts for the
 * program's life. NameImage draws a fresh label on every call and returns it by value.
 */
#include "ui/world_markers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// The centre in image coordinates, 5.5 for an 11-pixel marker: the middle of the middle pixel.
constexpr double kMiddle = kMarkerSize / 2.0;
constexpr int kFacings = 8;

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Corners at the middle of each edge, moved inward by `inset` so the pen stays inside the image.
QPolygonF Diamond(double inset) {
    return QPolygonF({QPointF(kMiddle, inset), QPointF(kMarkerSize - inset, kMiddle),
                      QPointF(kMiddle, kMarkerSize - inset), QPointF(inset, kMiddle)});
}

QImage Drawn(Marker marker, std::int32_t facing) {
    QImage image = Blank(QSize(kMarkerSize, kMarkerSize));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so the 1-pixel black outline is not clipped at the image edge.
    const QRectF inner(1, 1, kMarkerSize - 2, kMarkerSize - 2);
    painter.setPen(QPen(Qt::black, 1));
    switch (marker) {
        case Marker::GateOut:
            painter.setBrush(kGateOutColour);
            painter.drawPolygon(Diamond(0.5));
            break;
        case Marker::GateIn:
            // A hollow diamond with a 2-pixel pen, inset 1 to keep the wider pen inside.
            painter.setPen(QPen(kGateInColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(Diamond(1));
            break;
        case Marker::Npc:
            painter.setBrush(kNpcColour);
            painter.drawEllipse(inner);
            break;
        case Marker::Guard: {
            painter.setBrush(kGuardColour);
            painter.drawEllipse(inner);
            // Each facing is an eighth turn. Facing 2 gives pi / 2, so the line ends at (9.5,
            // 5.5), pointing right; facing 0 ends at (5.5, 1.5). The y term subtracts because
            // image y grows downward.
            const double turn = facing * 2 * std::numbers::pi / kFacings;
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(kMiddle, kMiddle),
                             QPointF(kMiddle + 4 * std::sin(turn), kMiddle - 4 * std::cos(turn)));
            break;
        }
        case Marker::StartPoint:
            painter.setBrush(kStartPointColour);
            painter.drawRect(inner);
            painter.fillRect(QRectF(kMiddle - 1.5, kMiddle - 1.5, 3, 3), Qt::white);
            break;
    }
    return image;
}

}  // namespace

const QImage& MarkerImage(Marker marker, std::int32_t facing) {
    // Every marker but the guard's looks one way; a guard's looks one of eight.
    static std::map<std::pair<Marker, std::int32_t>, QImage> drawn;
    // Brings any facing into 0..7, negatives included: -1 gives ((-1 % 8) + 8) % 8 = 7, and 9
    // gives 1. Every other kind uses 0, so one image serves all its facings.
    const std::int32_t turn =
        marker == Marker::Guard ? ((facing % kFacings) + kFacings) % kFacings : 0;
    auto [found, added] = drawn.try_emplace({marker, turn});
    if (added) {
        found->second = Drawn(marker, turn);
    }
    return found->second;
}

QImage NameImage(std::string_view name) {
    const QString text = QtText(name);
    const QFont font = CanvasFont();
    // The text's single-line size plus 4 pixels across and 2 down as padding around the text.
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, text) + QSize(4, 2);
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(255, 255, 220, 230));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

}  // namespace kestrune
