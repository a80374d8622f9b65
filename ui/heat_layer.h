// The heat of the spawns over the map frame, while its toggle is on: where the
// monsters of the shown map's lines land, worked out on a thread of its own, again
// after each change of the list once typing pauses. With spawns selected on the map,
// only theirs; else with lines of the list selected, only theirs. It lies under the spawns'
// squares; its scale stands in the frame's top right corner.
#pragma once

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRect>
#include <QTimer>
#include <string>
#include <vector>

#include "core/spawns/editing_session.h"
#include "core/spawns/map_heat.h"
#include "ui/background_work.h"
#include "ui/map_frame.h"
#include "ui/spawn_overlay.h"
#include "ui/window_layout.h"

namespace kestrune {

class HeatLayer : public QObject {
    Q_OBJECT

public:
    // Places the scale in the window where the layout puts it.
    HeatLayer(QWidget& window, WindowLayout& layout, MapFrame& frame, QPlainTextEdit& list,
              const SpawnOverlay& overlay, const EditingSession& session, QAction& toggle);

    // The frame shows another map, or none.
    void FollowShownMap();

signals:
    // A new heat is shown.
    void Shown();

private:
    void Update();
    void Clear();
    // The texts of the lines that the heat is of: the selected spawns', or those the
    // list's selection touches, or all.
    std::vector<std::string> ChosenLines(bool& chosen) const;
    void Show(QImage picture, const MapHeat& heat, bool chosen);

    MapFrame& Frame_;
    QPlainTextEdit& List_;
    const SpawnOverlay& Overlay_;
    const EditingSession& Session_;
    QAction& Toggle_;
    QLabel* Scale_;
    QTimer Pause_;
    QImage Picture_;       // a pixel per cell of the shown map; none while off
    BackgroundWork Work_;  // last: its thread stops before the rest goes
};

}  // namespace kestrune
