#include "ui/toolkit/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/toolkit/mark_painting.h"

namespace kestrune {

namespace {

QPoint CellAt(const QMouseEvent& event) {
    // Logical pixels are cells, also on a scaled screen; a fraction belongs to its cell.
    const QPointF position = event.position();
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent), Background_(palette().color(QPalette::Window)) {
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
    QPainter painter(&Picture_);
    PaintRectangle(painter, kMarkPurple, left, top, right, bottom, Picture_.rect());
    update();
}

void Canvas::WriteTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
    if (Picture_.isNull()) {
        return;
    }
    QPainter painter(&Picture_);
    PaintCaption(painter, x, y, text);
    update();
}

void Canvas::SetShadeLayer(QImage layer) {
    // Premultiplied, the form the painter blends fastest.
    ShadeLayer_ = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void Canvas::ShowShadeLayer(bool shown) {
    ShadeShown_ = shown;
    update();
}

void Canvas::SetOverlayPainter(OverlayPainter paintOverlay) {
    PaintOverlay_ = std::move(paintOverlay);
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Background_);
    painter.drawImage(0, 0, Picture_);
    if (ShadeShown_ && !ShadeLayer_.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.drawImage(0, 0, ShadeLayer_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (PaintOverlay_) {
        painter.setClipRect(event->rect());
        PaintOverlay_(painter, event->rect());
    }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(*event);
    if (event->button() == Qt::LeftButton) {
        DragStart_ = cell;
        emit LeftButtonPressed(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
    } else if (event->button() == Qt::RightButton) {
        emit RightButtonPressed(cell.x(), cell.y(), event->globalPosition().toPoint());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && DragStart_) {
        const QPoint from = *DragStart_;
        DragStart_.reset();
        const QPoint to = CellAt(*event);
        if (to != from && event->modifiers().testFlag(Qt::ShiftModifier)) {
            emit ShiftDragged(from.x(), from.y(), to.x(), to.y());
        }
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(*event);
    emit PointerMoved(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
}

}  // namespace kestrune
