#include "ui/toolkit/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// The canvas's two preset colours: the pen and the text background are purple,
// the text is yellow, so marks read on white (passable) and black (blocked) cells.
const QColor kPurple(128, 0, 128);
const QColor kYellow(255, 255, 0);

QPoint CellAt(const QMouseEvent& event) {
    // Logical pixels are cells, also on a scaled screen; a fraction belongs to its cell.
    const QPointF position = event.position();
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

}  // namespace

Canvas::Canvas(QWidget* parent)
    : QWidget(parent), Background_(palette().color(QPalette::Window)), Font_(CanvasFont()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Canvas::BlankPicture(int width, int height) const {
    QImage blank(width, height, QImage::Format_RGB32);
    blank.fill(Background_);
    return blank;
}

void Canvas::SetSize(int width, int height) {
    resize(width, height);
    QImage resized = BlankPicture(width, height);
    if (!resized.isNull() && !Picture_.isNull()) {
        QPainter(&resized).drawImage(0, 0, Picture_);
    }
    Picture_ = resized;
    update();
}

void Canvas::SetPicture(std::string_view bmpBytes) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bmpBytes.data()),
                       static_cast<int>(bmpBytes.size()), "BMP");
    // A paintable format, so that marks can be drawn onto the picture.
    Picture_ = image.isNull() ? BlankPicture(width(), height())
                              : image.convertToFormat(QImage::Format_RGB32);
    update();
}

void Canvas::DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    if (Picture_.isNull()) {
        return;
    }
    // Corners far outside are brought to just outside the picture: what shows is the same.
    const auto [x1, x2] = std::minmax(
        {std::clamp(left, -1, Picture_.width()), std::clamp(right, -1, Picture_.width())});
    const auto [y1, y2] = std::minmax(
        {std::clamp(top, -1, Picture_.height()), std::clamp(bottom, -1, Picture_.height())});
    QPainter painter(&Picture_);
    painter.setPen(kPurple);
    painter.setBrush(Qt::NoBrush);
    if (x1 == x2 && y1 == y2) {
        painter.drawPoint(x1, y1);  // the square of range 0
    } else {
        // The integer form covers columns x1..x2 and rows y1..y2.
        painter.drawRect(x1, y1, x2 - x1, y2 - y1);
    }
    update();
}

void Canvas::WriteTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
    if (Picture_.isNull()) {
        return;
    }
    QString lines = QtText(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPainter painter(&Picture_);
    painter.setFont(Font_);
    painter.setPen(kYellow);
    painter.setBackground(kPurple);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(QRectF(x, y, Picture_.width(), Picture_.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, lines);
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Background_);
    painter.drawImage(0, 0, Picture_);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint cell = CellAt(*event);
        emit LeftButtonPressed(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(*event);
    emit PointerMoved(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
}

}  // namespace kestrune
