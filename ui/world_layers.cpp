/*
 * Turns the shown map's server items into marks and a region of safe cells, then paints them over
 * the map and finds the mark under a cell. ShowItems and SetShown both rebuild the marks through
 * Collect, so the list always matches the current items and switched-on layers. Paint first tints
 * safe cells on the cell-scaled painter, then draws markers and names in unscaled pixels. MarkAt
 * searches the same list in the same order, so the mark it returns is the one drawn on top. Name
 * images are built lazily on first paint and cached until new items arrive.
 */
#include "ui/world_layers.h"

#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ui/world_texts.h"

namespace kestrune {

namespace {

// With kMarkerSize 11 this is 5: a marker is its centre pixel plus 5 pixels either side.
constexpr int kHalfMarker = kMarkerSize / 2;
// Between a marker and its name.
constexpr int kNameGap = 2;

// The pixels a marker of the cell covers.
QRect MarkerPixels(const QTransform& cellsToPixels, Cell at) {
    // Half a cell in from the corner is the cell's centre; rounding keeps markers on whole pixels.
    // At 4 pixels a cell, cell (2, 3) centres at (10, 14), so the marker covers QRect(5, 9, 11,
    // 11).
    const QPointF centre = cellsToPixels.map(QPointF(at.X + 0.5, at.Y + 0.5));
    return QRect(qRound(centre.x()) - kHalfMarker, qRound(centre.y()) - kHalfMarker, kMarkerSize,
                 kMarkerSize);
}

}  // namespace

void WorldLayers::ShowItems(WorldOnMap items) {
    Items_ = std::move(items);
    // The new items may carry other names, so cached name images are dropped; they are rebuilt as
    // they are painted.
    Names_.clear();
    Collect();
}

void WorldLayers::SetShown(const ShownLayers& layers) {
    Shown_ = layers;
    Collect();
}

bool WorldLayers::MineShown() const {
    return Shown_.Has(WorldLayer::Mines) && Items_.Definition && Items_.Definition->Mine();
}

// The order of the pushes is the painting order: start points, arrivals, gate sources, guards,
// then NPCs on top. Every safe rectangle is added together with a start point's mark, so no marks
// also means no safe cells.
void WorldLayers::Collect() {
    Marks_.clear();
    SafeCells_ = QRegion();
    AllSafe_ = false;
    if (Shown_.Has(WorldLayer::SafeZones)) {
        AllSafe_ = Items_.Definition && Items_.Definition->Safe();
        const std::int32_t size = Items_.SafeZoneSize;
        for (const StartPoint& point : Items_.StartPoints) {
            // A square of side 2 * size + 1 centred on the start point: size 3 at (10, 10) gives
            // QRect(7, 7, 7, 7), cells 7 to 13 each way. The region merges overlapping squares.
            SafeCells_ += QRect(point.At.X - size, point.At.Y - size, 2 * size + 1, 2 * size + 1);
            Marks_.push_back(
                {Marker::StartPoint, point.At, 0, {}, StartPointHint(point, size), {}});
        }
    }
    if (Shown_.Has(WorldLayer::Gates)) {
        // An arrival is marked where it lands on this map, and leads back to the gate's source map
        // and cell.
        for (const Gate& gate : Items_.GatesInto) {
            Marks_.push_back({Marker::GateIn,
                              gate.To,
                              0,
                              {},
                              ArrivalHint(gate),
                              MapPlace{gate.FromMap, gate.From}});
        }
        // A gate's source is marked where it stands on this map, and leads on to its target.
        for (const Gate& gate : Items_.GatesFrom) {
            Marks_.push_back(
                {Marker::GateOut, gate.From, 0, {}, GateHint(gate), MapPlace{gate.ToMap, gate.To}});
        }
    }
    if (Shown_.Has(WorldLayer::Guards)) {
        for (const Guard& guard : Items_.Guards) {
            // Only guards use Facing; MarkerImage ignores it for every other kind.
            Marks_.push_back({Marker::Guard, guard.At, guard.Direction, {}, GuardHint(guard), {}});
        }
    }
    if (Shown_.Has(WorldLayer::Npcs)) {
        for (const Npc& npc : Items_.Npcs) {
            Marks_.push_back({Marker::Npc, npc.At, 0, npc.Name, NpcHint(npc), {}});
        }
    }
}

void WorldLayers::Paint(QPainter& painter, const QRect& visible) const {
    // Nothing to draw: no marks and no whole-map tint.
    if (Marks_.empty() && !AllSafe_) {
        return;
    }
    PaintSafeCells(painter, visible);
    // Markers and names keep their size in pixels: drawn on the unscaled painter.
    const QTransform cellsToPixels = painter.transform();
    // The visible cells in pixels, taken before the transform is reset, used to skip markers and
    // names wholly outside the repainted part.
    const QRect seen = cellsToPixels.mapRect(QRectF(visible)).toAlignedRect();
    // Saved and restored so that the cell-scaled transform is back for whatever paints after this.
    painter.save();
    painter.resetTransform();
    for (const WorldMark& mark : Marks_) {
        const QRect marker = MarkerPixels(cellsToPixels, mark.At);
        if (marker.intersects(seen)) {
            painter.drawImage(marker.topLeft(), MarkerImage(mark.Kind, mark.Facing));
        }
        if (mark.Name.empty()) {
            continue;
        }
        const QImage& name = NameOf(mark);
        // The name sits 2 pixels right of the marker, centred on it vertically: a marker at
        // QRect(5, 9, 11, 11) has right() 15 and centre y 14, so a 16-pixel-high name goes at (17,
        // 6).
        const QRect beside(marker.right() + kNameGap, marker.center().y() - name.height() / 2,
                           name.width(), name.height());
        if (beside.intersects(seen)) {
            painter.drawImage(beside.topLeft(), name);
        }
    }
    painter.restore();
}

void WorldLayers::PaintSafeCells(QPainter& painter, const QRect& visible) const {
    // A SAFE map is tinted everywhere visible, with no need for the region.
    if (AllSafe_) {
        painter.fillRect(visible, kSafeTint);
        return;
    }
    // Overlapping safe zones are tinted once.
    for (const QRect& cells : SafeCells_.intersected(visible)) {
        painter.fillRect(cells, kSafeTint);
    }
}

const QImage& WorldLayers::NameOf(const WorldMark& mark) const {
    // try_emplace inserts an empty image only for a new name; that image is drawn once and shared
    // by every mark of the same name until ShowItems clears the cache.
    auto [found, added] = Names_.try_emplace(mark.Name);
    if (added) {
        found->second = NameImage(mark.Name);
    }
    return found->second;
}

const WorldMark* WorldLayers::MarkAt(QPoint cell, double zoom) const {
    // A marker covers this many cells either side of its own at this zoom.
    const auto reach = static_cast<std::int64_t>(kHalfMarker / zoom);
    const WorldMark* nearest = nullptr;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (const WorldMark& mark : Marks_) {
        // Chebyshev distance, since a marker's footprint is square; widened to 64 bits before
        // subtracting.
        const std::int64_t distance = std::max(std::abs(std::int64_t(mark.At.X) - cell.x()),
                                               std::abs(std::int64_t(mark.At.Y) - cell.y()));
        // Of marks equally near, the one painted last, on top.
        if (distance <= reach && distance <= nearestDistance) {
            nearest = &mark;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace kestrune
