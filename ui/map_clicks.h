// Clicks on the map's cells told apart from double-clicks. A click counts at once,
// except on a cell where a double-click means something: there it waits the
// double-click time, so that a double-click does not count as a click first.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

#include "ui/toolkit/canvas.h"

namespace kestrune {

class MapClicks : public QObject {
    Q_OBJECT

public:
    // Takes the canvas's clicks without modifier keys.
    MapClicks(Canvas& canvas, QObject* parent);

    // The cells where a double-click means something; none until set.
    void SetDoubleClickCells(std::function<bool(QPoint cell)> isDoubleClickCell);

signals:
    void Clicked(int x, int y);
    void DoubleClicked(int x, int y);

private:
    void OnPressed(QPoint cell);
    void OnDoubleClicked(QPoint cell);
    void ReleaseHeld();

    std::function<bool(QPoint cell)> IsDoubleClickCell_;
    std::optional<QPoint> Held_;  // a click waiting to be a click or half a double-click
    QTimer Wait_;
};

}  // namespace kestrune
