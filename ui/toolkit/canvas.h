// The map canvas: a picture of one pixel per cell, shown from the top-left corner at
// a zoom, marks drawn onto that picture, and the pointer reported in cells. This is
// the one place that turns cells into the canvas's pixels and back.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/mono_image.h"

namespace kestrune {

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    // Resizes the map to this many cells; the picture keeps what lies inside the new
    // size. The canvas takes the cells' size at its zoom.
    void SetSize(int width, int height);
    QSize MapSize() const { return Cells_; }

    // Pixels per cell: 1 shows the picture unscaled; below 1 several cells share a pixel.
    void SetZoom(double zoom);
    double Zoom() const { return Zoom_; }

    // Repaints these cells, and `reach` pixels right of and below them, which marks
    // drawn at a fixed size in pixels may cover at any zoom.
    void UpdateCells(const QRect& cells, QSize reach);

    // The canvas pixel of a cell's top-left corner.
    QPointF PixelOf(QPointF cell) const { return cell * Zoom_; }
    // The cell at a canvas position. Qt hands the pointer over in whole logical pixels,
    // rounded from the screen's device pixels (a half up); every device pixel is painted
    // as the cell of its own position rounded the same way, so at any device pixel
    // ratio and zoom a click gives the cell seen under the pointer, and the last row
    // and column, which lie within the canvas, can be clicked.
    QPoint CellAt(QPointF position) const;

    // Replaces the picture, and with it every mark, by the map's: one bit per cell,
    // white where it is set. The picture stays one bit per cell at any size.
    void SetPicture(const MonoImage& picture);

    // Shows no picture but the text, on a canvas of the given size, until the next
    // picture.
    void ShowRefusal(const QString& reason, QSize size);
    const QString& Refusal() const { return Refusal_; }

    // The outline from (left, top) to (right, bottom), both corners included, in
    // the canvas pen; corners may come in either order. The caption stands at its
    // top-left corner from ×1 up. It stays until the next picture.
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::string caption = {});

    // One pixel per cell: white passable cells, black blocked ones.
    const QImage& Picture() const { return Picture_; }

    // A one-bit layer over the picture, from the top-left corner, that darkens the
    // cells beneath it channel by channel: where it is opaque, white turns to its
    // colour while black stays; where it is transparent nothing changes. Marks lie
    // above it. It never becomes part of the picture; a null image removes it.
    void SetShadeLayer(QImage layer);
    // Shows or hides the shade layer; it is shown until hidden.
    void ShowShadeLayer(bool shown);

    // The colours of the picture's blocked cells and of the shade layer's opaque
    // cells, until the next picture or shade layer brings its own.
    void SetWallColours(QRgb blocked, QRgb shaded);

    // Paints over the picture on every repaint, within the part being repainted, after
    // the painters added before it; what it paints never becomes part of the picture.
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& visible)>;
    void AddOverlayPainter(OverlayPainter paintOverlay);

signals:
    // Positions in canvas pixels from the top-left corner; keys are the modifier keys.
    void LeftButtonPressed(int x, int y, int keys);
    // The left button went down again soon after a press on the same spot: the
    // second press of a double-click, which comes in place of a LeftButtonPressed.
    void LeftButtonDoubleClicked(int x, int y, int keys);
    void PointerMoved(int x, int y, int keys);
    void RightButtonPressed(int x, int y, QPoint globalPosition);
    // The left button went down on one cell and up on another with Shift held.
    void ShiftDragged(int fromX, int fromY, int toX, int toY);
    // The pointer moved with the left button held, and the left button went up.
    void LeftButtonMoved(int x, int y);
    void LeftButtonReleased(int x, int y, int keys);
    // The pointer moved by this many pixels with the middle button held.
    void MiddleDragged(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToZoom();
    // The picture's cells, and the shade layer over them when it is shown, one device
    // pixel at a time.
    void PaintCells(QPainter& painter, const QRect& cells, const QRect& area) const;

    QSize Cells_;
    QImage Picture_;
    QString Refusal_;
    struct Mark {
        QRect Corners;  // as DrawRectangle got them
        std::string Caption;
    };
    std::vector<Mark> Marks_;
    QImage ShadeLayer_;
    bool ShadeShown_ = true;
    QColor Background_;
    std::vector<OverlayPainter> PaintOverlays_;
    std::optional<QPoint> DragStart_;
    std::optional<QPointF> MiddleAt_;
    double Zoom_ = 1;
};

}  // namespace kestrune
