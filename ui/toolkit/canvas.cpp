#include "ui/toolkit/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "ui/toolkit/mark_painting.h"

namespace kestrune {

Canvas::Canvas(QWidget* parent) : QWidget(parent), Background_(palette().color(QPalette::Window)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Canvas::BlankPicture(int width, int height) const {
    QImage blank(width, height, QImage::Format_RGB32);
    blank.fill(Background_);
    return blank;
}

QPoint Canvas::CellAt(QPointF pixel) const {
    // Any pixel of a cell's square gives that cell; a fraction belongs to its cell.
    const QPointF cell = pixel / Zoom_;
    return {static_cast<int>(std::floor(cell.x())), static_cast<int>(std::floor(cell.y()))};
}

void Canvas::UpdateCells(const QRect& cells, QSize reach) {
    if (cells.isEmpty()) {
        return;
    }
    const QRect pixels = QRectF(PixelOf(cells.topLeft()), QSizeF(cells.size()) * Zoom_)
                             .toAlignedRect()
                             .adjusted(-1, -1, reach.width() + 1, reach.height() + 1);
    update(pixels);
}

void Canvas::SetZoom(double zoom) {
    Zoom_ = zoom;
    FitToZoom();
}

void Canvas::FitToZoom() {
    const QSize cells = Picture_.size();
    resize(static_cast<int>(std::ceil(cells.width() * Zoom_)),
           static_cast<int>(std::ceil(cells.height() * Zoom_)));
    update();
}

void Canvas::SetSize(int width, int height) {
    QImage resized = BlankPicture(width, height);
    if (!resized.isNull() && !Picture_.isNull()) {
        QPainter(&resized).drawImage(0, 0, Picture_);
    }
    Picture_ = resized;
    FitToZoom();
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
    painter.setClipRect(event->rect());
    // Only the cells in the part being repainted are drawn, each as a square of pixels.
    const QRect cells =
        QRectF(QPointF(event->rect().topLeft()) / Zoom_, QSizeF(event->rect().size()) / Zoom_)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1) &
        Picture_.rect();
    painter.scale(Zoom_, Zoom_);
    painter.drawImage(cells, Picture_, cells);
    if (ShadeShown_ && !ShadeLayer_.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.drawImage(cells, ShadeLayer_, cells);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (PaintOverlay_) {
        PaintOverlay_(painter, cells);
    }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position());
    if (event->button() == Qt::MiddleButton) {
        MiddleAt_ = event->globalPosition();
    } else if (event->button() == Qt::LeftButton) {
        DragStart_ = cell;
        emit LeftButtonPressed(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
    } else if (event->button() == Qt::RightButton) {
        emit RightButtonPressed(cell.x(), cell.y(), event->globalPosition().toPoint());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        MiddleAt_.reset();
    }
    if (event->button() == Qt::LeftButton && DragStart_) {
        const QPoint from = *DragStart_;
        DragStart_.reset();
        const QPoint to = CellAt(event->position());
        if (to != from && event->modifiers().testFlag(Qt::ShiftModifier)) {
            emit ShiftDragged(from.x(), from.y(), to.x(), to.y());
        }
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (MiddleAt_ && event->buttons().testFlag(Qt::MiddleButton)) {
        // Screen positions, which the canvas's own moves while panning do not change.
        const QPointF moved = event->globalPosition() - *MiddleAt_;
        MiddleAt_ = event->globalPosition();
        emit MiddleDragged(qRound(moved.x()), qRound(moved.y()));
    }
    const QPoint cell = CellAt(event->position());
    emit PointerMoved(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
}

void Canvas::wheelEvent(QWheelEvent* event) {
    emit WheelTurned(event->angleDelta(), static_cast<int>(event->modifiers()),
                     event->position().toPoint());
    event->accept();
}

}  // namespace kestrune
