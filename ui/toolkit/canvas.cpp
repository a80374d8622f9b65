/*
 * Shows a one-bit map picture at a zoom, with rectangle marks, captions, an optional shade layer
 * and overlay painters on top, and reports the pointer in cells. Each setter stores its state and
 * calls update(). paintEvent redraws only the dirty rectangle: the background first, then either
 * the refusal text or the cells through PaintCells, then marks scaled to cells, captions in plain
 * pixels, and overlays last. SetSize and SetZoom both end in FitToZoom, which sizes the widget to
 * the cells times the zoom. DragStart_ and MiddleAt_ carry a press over to the moves and the
 * release that turn it into drag signals.
 */
#include "ui/toolkit/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "render/coloured_cells.h"
#include "ui/toolkit/mark_painting.h"

namespace kestrune {

// The window colour is read once here; it fills the dirty area and every device pixel that lies
// off the map.
Canvas::Canvas(QWidget* parent) : QWidget(parent), Background_(palette().color(QPalette::Window)) {
    // With tracking on, moves arrive with no button held, so PointerMoved follows the pointer at
    // all times.
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent must cover the whole dirty
    // rectangle, which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the keys of the spawns selected on it.
    setFocusPolicy(Qt::ClickFocus);
}

namespace {

// A picture of one bit per cell: black where clear, white where set.
QImage MonoPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_Mono);
    // Index 0 is the clear-bit colour and index 1 the set-bit colour; SetWallColours later
    // replaces index 0.
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    picture.fill(0);
    return picture;
}

}  // namespace

QPoint Canvas::CellAt(QPointF position) const {
    // The position is rounded half up to a whole pixel, then divided by the zoom and floored. At
    // zoom 2, x 3.4 gives floor(3.9) = 3, then 1.5, so cell 1. Flooring rather than truncating
    // keeps x -0.6 at cell -1 rather than 0.
    const auto cell = [this](double at) {
        return static_cast<int>(std::floor(std::floor(at + 0.5) / Zoom_));
    };
    return {cell(position.x()), cell(position.y())};
}

void Canvas::UpdateCells(const QRect& cells, QSize reach) {
    // An empty rectangle schedules no repaint.
    if (cells.isEmpty()) {
        return;
    }
    // The cells become pixels aligned outward, grown by one pixel on each side and by `reach` to
    // the right and below. Cells (10,20) of size 3×2 at zoom 2 give pixels (20,40) of size 6×4,
    // before that growth.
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
    // Rounding up keeps a part-covered last pixel: 5 cells at zoom 0.3 make 1.5 pixels, so 2.
    resize(static_cast<int>(std::ceil(Cells_.width() * Zoom_)),
           static_cast<int>(std::ceil(Cells_.height() * Zoom_)));
    update();
}

void Canvas::SetSize(int width, int height) {
    Cells_ = QSize(width, height);
    FitToZoom();
}

void Canvas::SetPicture(const MonoImage& picture) {
    // The map's rows are Qt's one-bit rows already: copied, never decoded.
    Picture_ = MonoPicture(picture.Width(), picture.Height());
    // Each row holds (width + 7) / 8 bytes of bits: a width of 10 gives 2. Only those bytes are
    // copied, from the source's own row stride into Qt's padded scan line.
    const auto rowBytes = static_cast<std::size_t>((picture.Width() + 7) / 8);
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(Picture_.scanLine(y),
                    picture.Rows() + static_cast<std::size_t>(y) * picture.RowStride(), rowBytes);
    }
    // A new picture drops the marks and ends any refusal. The widget size is left as it is; only
    // SetSize and SetZoom change it.
    Marks_.clear();
    Refusal_.clear();
    update();
}

void Canvas::ShowRefusal(const QString& reason, QSize size) {
    // With the picture null, Picture_.rect() is empty, so paintEvent draws no cells. The widget is
    // resized without changing Cells_.
    Picture_ = QImage();
    ShadeLayer_ = QImage();
    Marks_.clear();
    Refusal_ = reason;
    resize(size);
    update();
}

void Canvas::DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom, std::string caption) {
    // The corners are stored as given, possibly inverted. PaintRectangle orders them, and the
    // caption position takes their minimum.
    Marks_.push_back({QRect(QPoint(left, top), QPoint(right, bottom)), std::move(caption)});
    update();
}

void Canvas::SetShadeLayer(QImage layer) {
    ShadeLayer_ = std::move(layer);
    update();
}

void Canvas::ShowShadeLayer(bool shown) {
    ShadeShown_ = shown;
    update();
}

// Only images that already exist get the new colours. A later SetPicture rebuilds its colour table
// with black at index 0.
void Canvas::SetWallColours(QRgb blocked, QRgb shaded) {
    if (!Picture_.isNull()) {
        Picture_.setColor(0, blocked);
    }
    if (!ShadeLayer_.isNull()) {
        ShadeLayer_.setColor(1, shaded);
    }
    update();
}

void Canvas::AddOverlayPainter(OverlayPainter paintOverlay) {
    // Painters are only ever added, and paintEvent calls them in the order they were added.
    PaintOverlays_.push_back(std::move(paintOverlay));
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Background_);
    // The dirty rectangle is divided by the zoom, aligned outward, grown by one cell and cut to
    // the picture. At zoom 2, pixels (10,10) of size 20×20 give cells (5,5) of size 10×10, then
    // (4,4) of size 12×12.
    painter.setClipRect(event->rect());
    // Only the cells in the part being repainted are drawn, each as a square of pixels.
    const QRect cells =
        QRectF(QPointF(event->rect().topLeft()) / Zoom_, QSizeF(event->rect().size()) / Zoom_)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1) &
        Picture_.rect();
    // A refusal returns before marks and overlays, so only its text shows.
    if (!Refusal_.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         Refusal_);
        return;
    }
    if (!cells.isEmpty()) {
        PaintCells(painter, cells, event->rect());
    }
    // From here on coordinates are cells; the mark pen is cosmetic, so outlines stay one pixel
    // wide.
    painter.scale(Zoom_, Zoom_);
    for (const Mark& mark : Marks_) {
        const QRect& corners = mark.Corners;
        PaintRectangle(painter, kMarkPurple, corners.left(), corners.top(), corners.right(),
                       corners.bottom(), QRect(QPoint(), Cells_));
    }
    // Captions keep their size in pixels, and below ×1 would cover the map.
    if (Zoom_ >= 1) {
        for (const Mark& mark : Marks_) {
            const QRect& corners = mark.Corners;
            const QPointF at = PixelOf(QPointF(std::min(corners.left(), corners.right()),
                                               std::min(corners.top(), corners.bottom())));
            // Captions are placed in unscaled widget pixels. save and restore bring back the cell
            // scale for the overlays that follow.
            painter.save();
            painter.resetTransform();
            PaintCaption(painter, qRound(at.x()), qRound(at.y()), mark.Caption);
            painter.restore();
        }
    }
    for (const OverlayPainter& paintOverlay : PaintOverlays_) {
        // Overlays receive the painter still scaled to cells, and the cell rectangle, which is
        // empty when there is no picture.
        paintOverlay(painter, cells);
    }
}

void Canvas::PaintCells(QPainter& painter, const QRect& cells, const QRect& area) const {
    // Only the cells in view are turned into colour; below ×1, where a pixel covers
    // several cells, only the first of them, so the cost follows the pixels in view.
    const int step = Zoom_ < 1 ? qRound(1 / Zoom_) : 1;
    // The top-left corner is moved down to a multiple of step, so every repaint samples the same
    // cells: a left edge of 7 with step 3 becomes 6.
    const QRect part(QPoint(cells.left() - cells.left() % step, cells.top() - cells.top() % step),
                     cells.bottomRight());
    const QImage coloured =
        ColouredCells(Picture_, ShadeShown_ ? ShadeLayer_ : QImage(), part, step);
    // The device pixels of `area`, each in the colour of the cell at its top-left corner.
    const QTransform& toDevice = painter.deviceTransform();
    // The painter is unscaled at this point, so m11 is the device pixel ratio; it serves both
    // axes.
    const double ratio = toDevice.m11();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QRect pixels = toDevice.mapRect(QRectF(area)).toAlignedRect();
    // The column (or row) of `coloured` shown at a canvas position; -1 off the map.
    const auto shownAt = [&](double at, int first, int count) {
        const int cell = CellAt(QPointF(at, at)).x();
        return cell >= first && cell < count ? (cell - first) / step : -1;
    };
    std::vector<int> columns(static_cast<std::size_t>(pixels.width()));
    // Columns are worked out once here and reused for every row.
    for (int x = 0; x < pixels.width(); ++x) {
        columns[static_cast<std::size_t>(x)] =
            shownAt((pixels.left() + x - origin.x()) / ratio, part.left(), part.right() + 1);
    }
    QImage device(pixels.size(), QImage::Format_RGB32);
    const QRgb background = Background_.rgb();
    for (int y = 0; y < pixels.height(); ++y) {
        const int row =
            shownAt((pixels.top() + y - origin.y()) / ratio, part.top(), part.bottom() + 1);
        auto* out = reinterpret_cast<QRgb*>(device.scanLine(y));
        const auto* in =
            row >= 0 ? reinterpret_cast<const QRgb*>(coloured.constScanLine(row)) : nullptr;
        for (int x = 0; x < pixels.width(); ++x) {
            const int column = columns[static_cast<std::size_t>(x)];
            out[x] = in && column >= 0 ? in[column] : background;
        }
    }
    // One image pixel to one device pixel.
    device.setDevicePixelRatio(ratio);
    // The image is drawn at the logical position of its first device pixel, so each image pixel
    // lands on exactly one device pixel.
    painter.drawImage(toDevice.inverted().map(QPointF(pixels.topLeft())), device);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // The cell is worked out before the button is checked, so every branch reports the same
    // position.
    const QPoint cell = CellAt(event->position());
    if (event->button() == Qt::MiddleButton) {
        MiddleAt_ = event->globalPosition();
    } else if (event->button() == Qt::LeftButton) {
        // DragStart_ makes the moves and the release that follow report a left drag.
        DragStart_ = cell;
        emit LeftButtonPressed(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
    } else if (event->button() == Qt::RightButton) {
        emit RightButtonPressed(cell.x(), cell.y(), event->globalPosition().toPoint());
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a left double-click is handled here; any other button's second press goes through
    // mousePressEvent as an ordinary press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint cell = CellAt(event->position());
    // Setting the start here lets the release after a double-click still report
    // LeftButtonReleased.
    DragStart_ = cell;
    emit LeftButtonDoubleClicked(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        MiddleAt_.reset();
    }
    // The release is reported only after a left press or double-click on this canvas; the start is
    // cleared before the signals are emitted.
    if (event->button() == Qt::LeftButton && DragStart_) {
        const QPoint from = *DragStart_;
        DragStart_.reset();
        const QPoint to = CellAt(event->position());
        // A Shift drag needs different cells and Shift held at the moment of release;
        // LeftButtonReleased follows it either way.
        if (to != from && event->modifiers().testFlag(Qt::ShiftModifier)) {
            emit ShiftDragged(from.x(), from.y(), to.x(), to.y());
        }
        emit LeftButtonReleased(to.x(), to.y(), static_cast<int>(event->modifiers()));
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (MiddleAt_ && event->buttons().testFlag(Qt::MiddleButton)) {
        // Screen positions, which the canvas's own moves while panning do not change.
        const QPointF moved = event->globalPosition() - *MiddleAt_;
        // Storing each new position makes every delta a step: moving from (100,50) to (104,47)
        // emits (4,-3).
        MiddleAt_ = event->globalPosition();
        emit MiddleDragged(qRound(moved.x()), qRound(moved.y()));
    }
    const QPoint cell = CellAt(event->position());
    emit PointerMoved(cell.x(), cell.y(), static_cast<int>(event->modifiers()));
    // LeftButtonMoved is emitted only while a left drag begun on this canvas is under way.
    if (DragStart_ && event->buttons().testFlag(Qt::LeftButton)) {
        emit LeftButtonMoved(cell.x(), cell.y());
    }
}

}  // namespace kestrune
