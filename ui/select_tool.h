// The select tool on the map: a click selects the smallest square under the pointer
// (Ctrl+click adds or removes it), a drag draws a band that selects every spawn whose
// centre lies inside it (with Ctrl, besides those selected), and a drag that starts
// on a square's outline changes that spawn's range, as one step to undo.
#pragma once

#include <QObject>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTextBlock>
#include <optional>

#include "ui/map_commands.h"
#include "ui/map_frame.h"
#include "ui/spawn_overlay.h"

namespace kestrune {

class SelectTool : public QObject {
    Q_OBJECT

public:
    SelectTool(MapFrame& frame, SpawnOverlay& overlay, const MapCommands& commands,
               QObject* parent);

private:
    void OnPressed(int x, int y, int keys);
    void OnMoved(int x, int y);
    void OnReleased(int x, int y, int keys);
    void ClickAt(QPoint cell, bool toggle);
    void Resize(QPoint cell);
    QRect Band() const;
    void PaintBand(QPainter& painter) const;

    MapFrame& Frame_;
    SpawnOverlay& Overlay_;
    const MapCommands& Commands_;
    std::optional<QPoint> Pressed_;  // where the left button went down with this tool
    QPoint Pointer_;                 // where it is now
    QTextBlock Resizing_;            // the spawn whose outline is being dragged
};

}  // namespace kestrune
