// The lines of the spawns selected on the map, marked in the list by a bar at their
// left edge. The bar is no part of the text, and leaves the checker's line colours
// as they are.
#pragma once

#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "ui/spawn_overlay.h"

namespace kestrune {

class SelectedLineMarks : public QWidget {
    Q_OBJECT

public:
    SelectedLineMarks(QPlainTextEdit& list, const SpawnOverlay& overlay);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& List_;
    const SpawnOverlay& Overlay_;
};

}  // namespace kestrune
