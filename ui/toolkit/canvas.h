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
#include <string_view>

namespace kestrune {

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    // Resizes the map to this many cells; the picture keeps what lies inside the new
    // size. The canvas takes the cells' size at its zoom.
    void SetSize(int width, int height);
    QSize MapSize() const { return Picture_.size(); }

    // Pixels per cell: 1 shows the picture unscaled; below 1 several cells share a pixel.
    void SetZoom(double zoom);
    double Zoom() const { return Zoom_; }

    // Repaints these cells, and `reach` pixels right of and below them, which marks
    // drawn at a fixed size in pixels may cover at any zoom.
    void UpdateCells(const QRect& cells, QSize reach);

    // The canvas pixel of a cell's top-left corner, and the cell under a canvas pixel.
    QPointF PixelOf(QPointF cell) const { return cell * Zoom_; }
    QPoint CellAt(QPointF pixel) const;

    // Replaces the picture, and with it every mark, by the image in the BMP file bytes.
    // Bytes that are not an image leave a blank picture.
    void SetPicture(std::string_view bmpBytes);

    // The outline from (left, top) to (right, bottom), both corners included, in
    // the canvas pen; corners may come in either order.
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom);

    // The text with its top-left corner at (x, y); CR LF starts a new line.
    void WriteTextAt(std::int32_t x, std::int32_t y, std::string_view text);

    const QImage& Picture() const { return Picture_; }

    // A layer over the picture, from the top-left corner, that darkens what lies
    // beneath it channel by channel: where it is opaque, white turns to its colour,
    // while black and darker marks stay; where it is transparent nothing changes. It
    // never becomes part of the picture; a null image removes it.
    void SetShadeLayer(QImage layer);
    // Shows or hides the shade layer; it is shown until hidden.
    void ShowShadeLayer(bool shown);

    // Paints over the picture on every repaint, within the part being repainted;
    // what it paints never becomes part of the picture.
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& visible)>;
    void SetOverlayPainter(OverlayPainter paintOverlay);

signals:
    // Positions in canvas pixels from the top-left corner; keys are the modifier keys.
    void LeftButtonPressed(int x, int y, int keys);
    void PointerMoved(int x, int y, int keys);
    void RightButtonPressed(int x, int y, QPoint globalPosition);
    // The left button went down on one cell and up on another with Shift held.
    void ShiftDragged(int fromX, int fromY, int toX, int toY);
    // The wheel turned over the canvas, at `pixel` in the canvas's own pixels.
    void WheelTurned(QPoint angleDelta, int keys, QPoint pixel);
    // The pointer moved by this many pixels with the middle button held.
    void MiddleDragged(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage BlankPicture(int width, int height) const;
    void FitToZoom();

    QImage Picture_;
    QImage ShadeLayer_;
    bool ShadeShown_ = true;
    QColor Background_;
    OverlayPainter PaintOverlay_;
    std::optional<QPoint> DragStart_;
    std::optional<QPointF> MiddleAt_;
    double Zoom_ = 1;
};

}  // namespace kestrune
