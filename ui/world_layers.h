// The server's world over the shown map: the items of the layers that are on, as
// markers of a fixed size in pixels with their names, and the safe cells tinted.
// Each repaint draws only what lies in the part repainted.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/server/server_world.h"
#include "ui/world_layer.h"
#include "ui/world_markers.h"

namespace kestrune {

// A place that a double-click on a gate's marker goes to.
struct MapPlace {
    std::string Map;
    Cell At;
};

// One marker on the shown map.
struct WorldMark {
    Marker Kind = Marker::Npc;
    Cell At;
    std::int32_t Facing = 0;
    std::string Name;               // shown beside the marker; "" for none
    std::string Hint;               // its tooltip
    std::optional<MapPlace> Leads;  // where a double-click on it goes
};

class WorldLayers {
public:
    // The shown map's items; none before.
    void ShowItems(WorldOnMap items);
    void SetShown(const ShownLayers& layers);

    // The Mines layer is on and the shown map is a MINE map.
    bool MineShown() const;

    // The marks and tints within the visible cells, on a painter that draws cells.
    void Paint(QPainter& painter, const QRect& visible) const;

    // The mark whose marker lies over the cell at this zoom, the nearest where several
    // do; nothing for none.
    const WorldMark* MarkAt(QPoint cell, double zoom) const;

private:
    void Collect();
    void PaintSafeCells(QPainter& painter, const QRect& visible) const;
    const QImage& NameOf(const WorldMark& mark) const;

    WorldOnMap Items_;
    ShownLayers Shown_;
    std::vector<WorldMark> Marks_;  // in painting order, the last on top
    QRegion SafeCells_;
    bool AllSafe_ = false;
    mutable std::unordered_map<std::string, QImage> Names_;
};

}  // namespace kestrune
