/*
 * Turns the canvas's left presses and double-clicks made without modifier keys into Clicked and
 * DoubleClicked signals for cells. A press on a cell the SetDoubleClickCells predicate accepts is
 * held in Held_ for the system double-click interval. When the timer runs out, or on any next
 * press, it is released as a click. A double-click on the same cell stops the timer and emits only
 * DoubleClicked.
 */
#include "ui/map_clicks.h"

#include <QApplication>

namespace kestrune {

MapClicks::MapClicks(Canvas& canvas, QObject* parent) : QObject(parent) {
    Wait_.setSingleShot(true);
    connect(&Wait_, &QTimer::timeout, this, &MapClicks::ReleaseHeld);
    // A click with a modifier is no click on the cell: Shift drags a spawn.
    const auto withoutKeys = [this](auto handle) {
        return [this, handle](int x, int y, int keys) {
            if (Qt::KeyboardModifiers(keys) == Qt::NoModifier) {
                (this->*handle)(QPoint(x, y));
            }
        };
    };
    connect(&canvas, &Canvas::LeftButtonPressed, this, withoutKeys(&MapClicks::OnPressed));
    connect(&canvas, &Canvas::LeftButtonDoubleClicked, this,
            withoutKeys(&MapClicks::OnDoubleClicked));
}

void MapClicks::SetDoubleClickCells(std::function<bool(QPoint cell)> isDoubleClickCell) {
    IsDoubleClickCell_ = std::move(isDoubleClickCell);
}

void MapClicks::OnPressed(QPoint cell) {
    // Any held click is emitted first, so clicks come out in the order they were made.
    ReleaseHeld();
    if (IsDoubleClickCell_ && IsDoubleClickCell_(cell)) {
        Held_ = cell;
        Wait_.start(QApplication::doubleClickInterval());
        return;
    }
    emit Clicked(cell.x(), cell.y());
}

void MapClicks::OnDoubleClicked(QPoint cell) {
    if (Held_ == cell) {
        Wait_.stop();
        Held_.reset();
        emit DoubleClicked(cell.x(), cell.y());
        return;
    }
    // Elsewhere the second press is one more click, as it always was.
    OnPressed(cell);
}

void MapClicks::ReleaseHeld() {
    Wait_.stop();
    if (const std::optional<QPoint> held = std::exchange(Held_, std::nullopt)) {
        emit Clicked(held->x(), held->y());
    }
}

}  // namespace kestrune
