/*
 * Shows a map picture on a Canvas inside a fixed QFrame and scrolls it by moving the canvas, so
 * each bar's value is the canvas's negative offset in the frame. Zoom is an index into a table of
 * factors. ZoomTo recomputes the bar ranges and values so that a chosen frame point stays on the
 * same cell. KeepSmallMapInCorner then pins a canvas smaller than the frame to its corner whenever
 * the zoom is not ×1. Wheel and tooltip events reach the class through an event filter on the
 * canvas and the frame, and the canvas and click signals are passed on as the class's own cell
 * signals. The bars' ranges follow the canvas only after ShowMapFile has succeeded once.
 */
#include "ui/map_frame.h"

#include <QHelpEvent>
#include <QPalette>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/map/map_grid.h"
#include "core/text/numbers.h"
#include "render/server_walls_layer.h"
#include "ui/control_names.h"
#include "ui/map_refusal_text.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/scroll_bar.h"

namespace kestrune {

namespace {

// One zoom level: the factor handed to the canvas and the text sent with ZoomChanged.
struct ZoomStep {
    double Factor;
    const char* Text;
};

// The factors ascend, which FitMapToWindow depends on when it stops at the first step that does
// not fit; ZoomTo clamps any step to 0 through 9.
constexpr std::array<ZoomStep, 10> kZoomSteps = {{{0.25, "×1/4"},
                                                  {0.5, "×1/2"},
                                                  {1, "×1"},
                                                  {2, "×2"},
                                                  {3, "×3"},
                                                  {4, "×4"},
                                                  {6, "×6"},
                                                  {8, "×8"},
                                                  {12, "×12"},
                                                  {16, "×16"}}};
// Index of the ×1 entry in kZoomSteps; ZoomStep_ starts here and ZoomToActualSize returns here.
constexpr int kUnzoomed = 2;

// One notch of the wheel scrolls three of the bar's steps.
constexpr int kWheelNotch = 120;
constexpr int kStepsPerNotch = 3;

// Positive notches lower the value, towards the bar's start; e.g. with a single step of 10, two
// notches take 500 to 440, and QScrollBar clamps the result to its range.
void ScrollBy(QScrollBar& bar, int notches) {
    bar.setValue(bar.value() - notches * kStepsPerNotch * bar.singleStep());
}

}  // namespace

// The frame and canvas must exist before the edge controls and the connections, hence the order of
// the three builders.
MapFrame::MapFrame(QWidget& window, WindowLayout& layout) : QObject(&window), ZoomStep_(kUnzoomed) {
    BuildFrame(window, layout);
    BuildEdgeControls(window, layout);
    WireEvents(window);
}

// The canvas is a child of the frame, so giving it negative coordinates scrolls the map under the
// frame's clipping; the bars are siblings of the frame.
void MapFrame::BuildFrame(QWidget& window, WindowLayout& layout) {
    Viewport_ = Place(new QFrame(&window), names::kMapFrame, 8, 8, 533, 440);
    Viewport_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Dark around the map, so that the canvas's own extent shows.
    QPalette frameColours = Viewport_->palette();
    frameColours.setColor(QPalette::Window, QColor(64, 64, 64));
    Viewport_->setPalette(frameColours);
    Viewport_->setAutoFillBackground(true);
    layout.Add(Viewport_, {Share::None, Share::None, Share::Map, Share::Map});
    MapCanvas_ = Place(new Canvas(Viewport_), names::kCanvas, 1, 1, 303, 271);
    MapCanvas_->SetSize(303, 271);
    VerticalScroll_ =
        PlaceScrollBar(&window, names::kVerticalScroll, Qt::Vertical, 400, 543, 8, 16, 440);
    HorizontalScroll_ =
        PlaceScrollBar(&window, names::kHorizontalScroll, Qt::Horizontal, 300, 9, 448, 550, 16);
    layout.Add(VerticalScroll_, {Share::Map, Share::None, Share::None, Share::Map});
    layout.Add(HorizontalScroll_, {Share::None, Share::Map, Share::Map, Share::None});
}

void MapFrame::BuildEdgeControls(QWidget& window, WindowLayout& layout) {
    // Over the frame's lower edge, so that the pointer position stays readable.
    PointerLabel_ = PlaceLabel(&window, names::kPointerLabel, "000 000", 262, 434, 46, 12);
    QPalette colours = PointerLabel_->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 0, 0));
    colours.setColor(QPalette::Window, QColor(200, 240, 200));
    PointerLabel_->setPalette(colours);
    PointerLabel_->setAutoFillBackground(true);
    // Also over the frame's lower edge, left of the pointer position.
    OnlyChosenMonster_ = Place(new QCheckBox(QStringLiteral("只显示所选怪物"), &window),
                               names::kOnlyChosenMonster, 10, 431, 120, 16);
    // Filling its background lets the check box cover the frame's edge line beneath it.
    OnlyChosenMonster_->setAutoFillBackground(true);
    ServerWalls_ = Place(new QCheckBox(QStringLiteral("按服务器阻挡显示"), &window),
                         names::kServerWalls, 135, 431, 125, 16);
    ServerWalls_->setAutoFillBackground(true);
    // Checked before WireEvents connects the toggle, so this first state sends no
    // ServerWallsToggled.
    ServerWalls_->setChecked(true);
    for (QWidget* onFrameEdge :
         std::initializer_list<QWidget*>{PointerLabel_, OnlyChosenMonster_, ServerWalls_}) {
        layout.Add(onFrameEdge, {Share::None, Share::Map, Share::None, Share::None});
    }
}

void MapFrame::WireEvents(QWidget& window) {
    // Every setValue elsewhere in this class moves the canvas through these two handlers rather
    // than moving it itself.
    connect(VerticalScroll_, &QScrollBar::valueChanged, this, [this] { OnVScroll(); });
    connect(HorizontalScroll_, &QScrollBar::valueChanged, this, [this] { OnHScroll(); });
    Clicks_ = new MapClicks(*MapCanvas_, this);
    connect(Clicks_, &MapClicks::Clicked, this, &MapFrame::CellClicked);
    connect(Clicks_, &MapClicks::DoubleClicked, this, &MapFrame::CellDoubleClicked);
    connect(MapCanvas_, &Canvas::PointerMoved, this,
            [this](int x, int y) { OnCanvasPointerMoved(x, y); });
    connect(MapCanvas_, &Canvas::RightButtonPressed, this, &MapFrame::CellRightClicked);
    connect(MapCanvas_, &Canvas::ShiftDragged, this, &MapFrame::CellDragged);
    connect(MapCanvas_, &Canvas::LeftButtonPressed, this, &MapFrame::CellPressed);
    // A double-click's second press is sent as another CellPressed, so press-based handlers see
    // both presses.
    connect(MapCanvas_, &Canvas::LeftButtonDoubleClicked, this, &MapFrame::CellPressed);
    connect(MapCanvas_, &Canvas::LeftButtonMoved, this, &MapFrame::CellPressMoved);
    connect(MapCanvas_, &Canvas::LeftButtonReleased, this, &MapFrame::CellReleased);
    connect(MapCanvas_, &Canvas::MiddleDragged, this, &MapFrame::OnMiddleDrag);
    // The wheel over the canvas, and over the frame where a small map leaves it empty.
    MapCanvas_->installEventFilter(this);
    Viewport_->installEventFilter(this);
    // The shortcuts belong to the window, so they work wherever the focus is inside it, unlike the
    // canvas-only actions of AddMapAction.
    const auto shortcut = [this, &window](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, act);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomBy(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomBy(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomBy(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomToActualSize(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_9), [this] { FitMapToWindow(); });
    connect(OnlyChosenMonster_, &QCheckBox::toggled, this, &MapFrame::OnlyChosenMonsterToggled);
    connect(ServerWalls_, &QCheckBox::toggled, this, &MapFrame::OnServerWallsToggled);
}

bool MapFrame::ShowMapFile(const std::string& path) {
    MapWithWalls map = LoadMapWithWalls(path);
    const MapLoadResult& loaded = map.Load;
    ShownMapNote_ = MapKindNoteText(loaded);
    // Replaced before the grid is checked, so a refused file keeps neither the note nor the walls
    // of the previous map.
    ShownWalls_.reset();
    if (!loaded.Grid) {
        MapCanvas_->ShowRefusal(QtText(MapRefusalText(loaded)), Viewport_->size());
        return false;
    }
    const MapGrid& grid = *loaded.Grid;
    MapCanvas_->SetSize(grid.Width, grid.Height);
    MapCanvas_->SetPicture(grid.Picture);
    // The layer is built from the walls before they are moved into ShownWalls_ below, so these two
    // steps must stay in this order; without walls the layer is an empty image.
    MapCanvas_->SetShadeLayer(map.Walls ? ServerWallsLayer(*map.Walls) : QImage());
    if (map.Walls) {
        ShownWalls_ = std::make_shared<const MapWalls>(std::move(*map.Walls));
    }
    // Set before FitScrollRanges, which otherwise returns early.
    MapShown_ = true;
    FitScrollRanges();
    KeepSmallMapInCorner();
    // The zoom step carries over from the previous map, so its text is sent again for the new one.
    emit ZoomChanged(QString::fromUtf8(kZoomSteps[ZoomStep_].Text));
    return true;
}

void MapFrame::AddOverlayPainter(Canvas::OverlayPainter paintOverlay) {
    MapCanvas_->AddOverlayPainter(std::move(paintOverlay));
}

void MapFrame::RepaintCells(const QRect& cells, QSize reach) {
    MapCanvas_->UpdateCells(cells, reach);
}

void MapFrame::RepaintAll() {
    MapCanvas_->update();
}

void MapFrame::SetWallColours(QRgb blocked, QRgb shaded) {
    MapCanvas_->SetWallColours(blocked, shaded);
}

void MapFrame::AddCellHint(CellHint hint) {
    Hints_.push_back(std::move(hint));
}

void MapFrame::SetDoubleClickCells(std::function<bool(QPoint cell)> isDoubleClickCell) {
    Clicks_->SetDoubleClickCells(std::move(isDoubleClickCell));
}

// Asks each hint about the cell under the pointer, in the order added, and joins the non-empty
// texts one per line; when there are none, any tooltip still showing is hidden.
void MapFrame::ShowCellHint(QPoint inCanvas, QPoint onScreen) const {
    QStringList texts;
    for (const CellHint& hintAt : Hints_) {
        if (const QString text = hintAt(MapCanvas_->CellAt(inCanvas)); !text.isEmpty()) {
            texts.push_back(text);
        }
    }
    const QString hint = texts.join(QLatin1Char('\n'));
    if (hint.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(onScreen, hint, MapCanvas_);
    }
}

void MapFrame::AddMapAction(QAction* action) {
    // WidgetShortcut makes the action's keys work only while the canvas has the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    MapCanvas_->addAction(action);
}

void MapFrame::DrawSquare(const SquareCorners& square, std::string caption) {
    MapCanvas_->DrawRectangle(square.Left, square.Top, square.Right, square.Bottom,
                              std::move(caption));
}

// The maximum is how far the canvas overhangs the frame: a 1000-pixel-tall canvas in a 440-pixel
// frame gives 560.
void MapFrame::FitScrollRanges() {
    if (!MapShown_) {
        return;
    }
    SetScrollMaximum(*VerticalScroll_,
                     TruncateToInt32(double(MapCanvas_->height()) - double(Viewport_->height())));
    SetScrollMaximum(*HorizontalScroll_,
                     TruncateToInt32(double(MapCanvas_->width()) - double(Viewport_->width())));
}

void MapFrame::ScrollToCell(std::int32_t x, std::int32_t y) {
    // Only when the cell is out of sight, and then to the middle of the frame.
    const QPoint pixel = MapCanvas_->PixelOf(QPointF(x, y)).toPoint();
    // The visible part in canvas pixels: the canvas sits at minus the scroll values, so the
    // frame's corner falls at (-x, -y) on it.
    const QRect seen(-MapCanvas_->x(), -MapCanvas_->y(), Viewport_->width(), Viewport_->height());
    if (seen.contains(pixel)) {
        return;
    }
    const auto middle = [](QScrollBar& bar, int at, int extent) {
        // E.g. pixel 1000 in a 533-wide frame gives 1000 - 266 = 734; pixel 100 gives -166, which
        // is clamped to the bar's minimum.
        bar.setValue(std::clamp(at - extent / 2, bar.minimum(), bar.maximum()));
    };
    middle(*HorizontalScroll_, pixel.x(), Viewport_->width());
    middle(*VerticalScroll_, pixel.y(), Viewport_->height());
}

void MapFrame::OnCanvasPointerMoved(int x, int y) {
    PointerLabel_->setText(QtText(NumberToText(x) + " " + NumberToText(y)));
    emit PointerMoved(x, y);
}

void MapFrame::OnVScroll() {
    // The canvas moves to minus the bar's value on this axis and keeps its other coordinate.
    MapCanvas_->move(MapCanvas_->x(), TruncateToInt32(-double(VerticalScroll_->value())));
    // Run after every move, because the move may have taken a small zoomed map away from the
    // corner.
    KeepSmallMapInCorner();
}

void MapFrame::OnHScroll() {
    MapCanvas_->move(TruncateToInt32(-double(HorizontalScroll_->value())), MapCanvas_->y());
    KeepSmallMapInCorner();
}

void MapFrame::OnServerWallsToggled(bool shown) {
    MapCanvas_->ShowShadeLayer(shown);
    emit ServerWallsToggled(shown);
}

QPoint MapFrame::FrameMiddle() const {
    return QPoint(Viewport_->width() / 2, Viewport_->height() / 2);
}

void MapFrame::ZoomBy(int steps) {
    // ZoomTo clamps, so stepping past either end of the table does nothing.
    ZoomTo(ZoomStep_ + steps, FrameMiddle());
}

void MapFrame::ZoomToActualSize() {
    ZoomTo(kUnzoomed, FrameMiddle());
}

void MapFrame::FitMapToWindow() {
    // Inside the frame's border, as the canvas stands at (1, 1).
    const QSize room = Viewport_->size() - QSize(2, 2);
    const auto fits = [&](std::size_t step) {
        const QSizeF shown = QSizeF(MapCanvas_->MapSize()) * kZoomSteps[step].Factor;
        return std::ceil(shown.width()) <= room.width() &&
               std::ceil(shown.height()) <= room.height();
    };
    // Walks up from ×1/4 while the next step fits; if even ×1/4 is too big, step 0 is kept. E.g. a
    // 400×300 map with a 531×438 room: ×1 fits and ×2 gives 800 wide, so ×1 is chosen.
    std::size_t step = 0;
    while (step + 1 < kZoomSteps.size() && fits(step + 1)) {
        ++step;
    }
    ZoomTo(static_cast<int>(step), FrameMiddle());
    // The bars go to their start even when ZoomTo returned early for an unchanged step, so the map
    // is shown from its top-left corner.
    HorizontalScroll_->setValue(HorizontalScroll_->minimum());
    VerticalScroll_->setValue(VerticalScroll_->minimum());
}

void MapFrame::ZoomTo(int step, QPoint inFrame) {
    // E.g. ZoomBy(1) at ×16 clamps 10 to 9, which is the current step, so nothing changes and no
    // ZoomChanged is sent.
    step = std::clamp(step, 0, int(kZoomSteps.size()) - 1);
    if (step == ZoomStep_) {
        return;
    }
    // The cell at `inFrame` stays where it is.
    const QPointF cell = QPointF(inFrame - MapCanvas_->pos()) / MapCanvas_->Zoom();
    ZoomStep_ = step;
    MapCanvas_->SetZoom(kZoomSteps[step].Factor);
    emit ZoomChanged(QString::fromUtf8(kZoomSteps[step].Text));
    // The ranges must follow the new canvas size before the values below are set, or setValue
    // would clamp them to the old ranges.
    FitScrollRanges();
    // The scroll position that brings the cell's new pixel back under `inFrame`; near the map's
    // edges the bars' clamping can leave the cell a little off that point.
    const QPointF corner = MapCanvas_->PixelOf(cell) - QPointF(inFrame);
    HorizontalScroll_->setValue(qRound(corner.x()));
    VerticalScroll_->setValue(qRound(corner.y()));
    // Called directly because setting a value equal to the old one sends no valueChanged, so the
    // scroll handlers would not run.
    KeepSmallMapInCorner();
}

void MapFrame::KeepSmallMapInCorner() {
    // Unzoomed, the canvas goes only where its bars put it.
    if (ZoomStep_ == kUnzoomed) {
        return;
    }
    QPoint at = MapCanvas_->pos();
    // On each axis, a canvas no larger than the frame is put at 1, just inside the frame's border,
    // whatever its bar says; a larger one keeps the bar's position.
    if (MapCanvas_->width() <= Viewport_->width()) {
        at.setX(1);
    }
    if (MapCanvas_->height() <= Viewport_->height()) {
        at.setY(1);
    }
    MapCanvas_->move(at);
}

bool MapFrame::eventFilter(QObject* watched, QEvent* event) {
    // The canvas's tooltip events are answered with the cell hints and consumed, so the canvas
    // shows no tooltip of its own.
    if (watched == MapCanvas_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowCellHint(help->pos(), help->globalPos());
        return true;
    }
    if ((watched != Viewport_ && watched != MapCanvas_) || event->type() != QEvent::Wheel) {
        return QObject::eventFilter(watched, event);
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Mapped into frame coordinates, so a wheel over the canvas and a wheel over the empty frame
    // both give ZoomTo a point in the same space.
    const QPoint inFrame =
        static_cast<QWidget*>(watched)->mapTo(Viewport_, wheel->position().toPoint());
    OnWheel(wheel->angleDelta(), wheel->modifiers(), inFrame);
    return true;
}

void MapFrame::OnWheel(QPoint angleDelta, Qt::KeyboardModifiers keys, QPoint inFrame) {
    // QPoint's division rounds to whole notches: a delta of (0, 240) gives 2, while (0, 30) gives
    // 0 and the event is ignored.
    const QPoint turned = angleDelta / kWheelNotch;
    // Some systems turn Shift + wheel into a sideways wheel themselves.
    const int notches = turned.y() != 0 ? turned.y() : turned.x();
    if (notches == 0) {
        return;
    }
    // Ctrl zooms about the pointer, and a wheel turned away from the user gives positive notches,
    // which zoom in.
    if (keys.testFlag(Qt::ControlModifier)) {
        ZoomTo(ZoomStep_ + notches, inFrame);
    } else if (keys.testFlag(Qt::ShiftModifier) || turned.y() == 0) {
        ScrollBy(*HorizontalScroll_, notches);
    } else {
        ScrollBy(*VerticalScroll_, notches);
    }
}

void MapFrame::OnMiddleDrag(int dx, int dy) {
    // Subtracting the drag makes the map follow the pointer: a drag of 20 pixels to the right
    // lowers the horizontal value by 20.
    HorizontalScroll_->setValue(HorizontalScroll_->value() - dx);
    VerticalScroll_->setValue(VerticalScroll_->value() - dy);
}

}  // namespace kestrune
