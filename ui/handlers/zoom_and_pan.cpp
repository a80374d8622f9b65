// Zooming the map view in steps and panning it with the wheel and the middle button.
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ui/main_window.h"

namespace kestrune {

namespace {

struct ZoomStep {
    double Factor;
    const char* Text;
};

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
constexpr int kUnzoomed = 2;

// Status bar part that shows the zoom.
constexpr int kZoomPart = 2;

// One notch of the wheel scrolls three of the bar's steps.
constexpr int kWheelNotch = 120;
constexpr int kStepsPerNotch = 3;

void ScrollBy(QScrollBar& bar, int notches) {
    bar.setValue(bar.value() - notches * kStepsPerNotch * bar.singleStep());
}

}  // namespace

void MainWindow::ZoomBy(int steps) {
    // About the middle of the frame.
    ZoomTo(ZoomStep_ + steps, QPoint(Viewport_->width() / 2, Viewport_->height() / 2));
}

void MainWindow::ZoomToActualSize() {
    ZoomTo(kUnzoomed, QPoint(Viewport_->width() / 2, Viewport_->height() / 2));
}

void MainWindow::ZoomTo(int step, QPoint inFrame) {
    step = std::clamp(step, 0, int(kZoomSteps.size()) - 1);
    if (step == ZoomStep_) {
        return;
    }
    // The cell at `inFrame` stays where it is.
    const QPointF cell = QPointF(inFrame - MapCanvas_->pos()) / MapCanvas_->Zoom();
    ZoomStep_ = step;
    MapCanvas_->SetZoom(kZoomSteps[step].Factor);
    ShowZoom();
    UpdateScrollRanges();
    const QPointF corner = MapCanvas_->PixelOf(cell) - QPointF(inFrame);
    HorizontalScroll_->setValue(qRound(corner.x()));
    VerticalScroll_->setValue(qRound(corner.y()));
    KeepSmallMapInCorner();
}

void MainWindow::ShowZoom() {
    StatusBar_->SetPartText(kZoomPart, kZoomSteps[ZoomStep_].Text);
}

void MainWindow::KeepSmallMapInCorner() {
    // Unzoomed, the canvas goes only where its bars put it.
    if (ZoomStep_ == kUnzoomed) {
        return;
    }
    QPoint at = MapCanvas_->pos();
    if (MapCanvas_->width() <= Viewport_->width()) {
        at.setX(1);
    }
    if (MapCanvas_->height() <= Viewport_->height()) {
        at.setY(1);
    }
    MapCanvas_->move(at);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != Viewport_ && watched != MapCanvas_) || event->type() != QEvent::Wheel) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint inFrame =
        static_cast<QWidget*>(watched)->mapTo(Viewport_, wheel->position().toPoint());
    OnFrameWheel(wheel->angleDelta(), wheel->modifiers(), inFrame);
    return true;
}

void MainWindow::OnFrameWheel(QPoint angleDelta, Qt::KeyboardModifiers keys, QPoint inFrame) {
    const QPoint turned = angleDelta / kWheelNotch;
    // Some systems turn Shift + wheel into a sideways wheel themselves.
    const int notches = turned.y() != 0 ? turned.y() : turned.x();
    if (notches == 0) {
        return;
    }
    if (keys.testFlag(Qt::ControlModifier)) {
        ZoomTo(ZoomStep_ + notches, inFrame);
    } else if (keys.testFlag(Qt::ShiftModifier) || turned.y() == 0) {
        ScrollBy(*HorizontalScroll_, notches);
    } else {
        ScrollBy(*VerticalScroll_, notches);
    }
}

void MainWindow::OnCanvasMiddleDrag(int dx, int dy) {
    HorizontalScroll_->setValue(HorizontalScroll_->value() - dx);
    VerticalScroll_->setValue(VerticalScroll_->value() - dy);
}

}  // namespace kestrune
