// The map canvas: a picture shown unscaled from the top-left corner, marks drawn
// onto that picture, and the pointer reported in the canvas's own pixels.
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

    // Resizes the canvas; the picture keeps what lies inside the new size.
    void SetSize(int width, int height);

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage BlankPicture(int width, int height) const;

    QImage Picture_;
    QImage ShadeLayer_;
    bool ShadeShown_ = true;
    QColor Background_;
    OverlayPainter PaintOverlay_;
    std::optional<QPoint> DragStart_;
};

}  // namespace kestrune
