// The map frame: the canvas in its frame, the scroll bars, zoom and pan, the layer
// toggles and the pointer readout. It is the one place that knows the zoom: the rest
// of the window speaks to it in cells, and it tells of cells clicked, right-clicked
// and dragged.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/map/map_walls.h"
#include "core/spawns/spawn_marks.h"
#include "ui/map_clicks.h"
#include "ui/toolkit/canvas.h"
#include "ui/window_layout.h"

namespace kestrune {

class MapFrame : public QObject {
    Q_OBJECT

public:
    // Places the frame's controls in the window where the layout puts them.
    MapFrame(QWidget& window, WindowLayout& layout);

    // Reads the map file and shows it with the server's walls, from one read of the
    // file. A map that cannot be shown leaves no picture of another map behind: the
    // frame says why instead, and the answer is false.
    bool ShowMapFile(const std::string& path);

    // How the shown map was read, when not as its header says; "" otherwise.
    const std::string& ShownMapNote() const { return ShownMapNote_; }

    // The shown map's walls as the server reads them; none without a map, or without
    // the memory for them. They stay as they are while anyone holds them.
    const std::shared_ptr<const MapWalls>& ShownWalls() const { return ShownWalls_; }

    // The shown map's size in cells.
    QSize MapSize() const { return MapCanvas_->MapSize(); }

    // Paints over the map on every repaint, after the painters added before it; see
    // Canvas::AddOverlayPainter.
    void AddOverlayPainter(Canvas::OverlayPainter paintOverlay);
    // Repaints these cells, and `reach` pixels right of and below them.
    void RepaintCells(const QRect& cells, QSize reach);
    // Repaints all of the map.
    void RepaintAll();
    // The walls in these colours until the next map; see Canvas::SetWallColours.
    void SetWallColours(QRgb blocked, QRgb shaded);
    // Pixels per cell.
    double Zoom() const { return MapCanvas_->Zoom(); }

    // What the map shows at a cell, as the tooltip of the pointer resting on it; ""
    // for nothing. The tooltip holds each hint's text, in the order they were added.
    using CellHint = std::function<QString(QPoint cell)>;
    void AddCellHint(CellHint hint);
    // The cells where a double-click means something (see MapClicks).
    void SetDoubleClickCells(std::function<bool(QPoint cell)> isDoubleClickCell);
    // An outline around the square's cells with its caption, kept until the next map.
    void DrawSquare(const SquareCorners& square, std::string caption);
    // A command whose keys work while the map has the keyboard focus.
    void AddMapAction(QAction* action);
    // Brings the cell into view, in the middle of the frame, when it is out of sight.
    void ScrollToCell(std::int32_t x, std::int32_t y);

    bool ServerWallsShown() const { return ServerWalls_->isChecked(); }
    bool OnlyChosenMonster() const { return OnlyChosenMonster_->isChecked(); }

    // The window has taken a new size: the bars follow the frame's.
    void FitScrollRanges();

    // Zoom steps about the frame's middle, and back to ×1.
    void ZoomBy(int steps);
    void ZoomToActualSize();
    // The largest zoom step that shows the whole map in the frame.
    void FitMapToWindow();

signals:
    // A click without modifier keys on the cell.
    void CellClicked(int x, int y);
    // A double-click without modifier keys on a cell of SetDoubleClickCells.
    void CellDoubleClicked(int x, int y);
    void CellRightClicked(int x, int y, QPoint screenPosition);
    // The left button went down on one cell and up on another with Shift held.
    void CellDragged(int fromX, int fromY, int toX, int toY);
    // The left button went down on a cell with these modifier keys, the pointer moved
    // to a cell with it held, and it went up on a cell.
    void CellPressed(int x, int y, int keys);
    void CellPressMoved(int x, int y);
    void CellReleased(int x, int y, int keys);
    void PointerMoved(int x, int y);
    // The zoom now shown, as text ("×1").
    void ZoomChanged(const QString& zoom);
    void ServerWallsToggled(bool shown);
    void OnlyChosenMonsterToggled(bool only);

protected:
    // The wheel anywhere over the frame, the canvas included.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame(QWidget& window, WindowLayout& layout);
    void BuildEdgeControls(QWidget& window, WindowLayout& layout);
    void WireEvents(QWidget& window);
    void OnCanvasPointerMoved(int x, int y);
    void OnVScroll();
    void OnHScroll();
    void OnServerWallsToggled(bool shown);
    void ZoomTo(int step, QPoint inFrame);
    void KeepSmallMapInCorner();
    void OnWheel(QPoint angleDelta, Qt::KeyboardModifiers keys, QPoint inFrame);
    void OnMiddleDrag(int dx, int dy);
    void ShowCellHint(QPoint inCanvas, QPoint onScreen) const;
    QPoint FrameMiddle() const;

    std::string ShownMapNote_;
    std::shared_ptr<const MapWalls> ShownWalls_;
    bool MapShown_ = false;  // before any map, the bars keep the maxima they opened with
    int ZoomStep_;
    QFrame* Viewport_ = nullptr;
    Canvas* MapCanvas_ = nullptr;
    MapClicks* Clicks_ = nullptr;
    std::vector<CellHint> Hints_;
    QScrollBar* VerticalScroll_ = nullptr;
    QScrollBar* HorizontalScroll_ = nullptr;
    QLabel* PointerLabel_ = nullptr;
    QCheckBox* OnlyChosenMonster_ = nullptr;
    QCheckBox* ServerWalls_ = nullptr;  // the server's walls in grey and its spawn squares
};

}  // namespace kestrune
