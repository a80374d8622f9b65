/*
 * Connects WorldLayers to the map frame, the server lists and the layer toggles. ShowWorld and
 * FollowShownMap both end in ShowItems, which recomputes the shown map's items, rebuilds the
 * marks, sets wall colours and repaints; a toggle change does the same with the items kept.
 * Tooltips, the double-click test and following a gate all ask MarkAt at the frame's current zoom,
 * so they agree with what is drawn.
 */
#include "ui/world_view.h"

#include <unordered_map>

#include "core/server/map_entry.h"
#include "core/spawns/spawn_lines.h"
#include "render/server_walls_layer.h"
#include "ui/toolkit/qt_text.h"
#include "ui/world_texts.h"

namespace kestrune {

WorldView::WorldView(MapFrame& frame, ServerLists& lists, LayerToggles& toggles, QObject* parent)
    : QObject(parent), Frame_(frame), Lists_(lists), Toggles_(toggles) {
    // Set before the painter is added, so the first paint uses the toggles' state.
    Layers_.SetShown(toggles.Shown());
    // Under the spawns, which are what the window edits.
    frame.AddOverlayPainter(
        [this](QPainter& painter, const QRect& visible) { Layers_.Paint(painter, visible); });
    frame.AddCellHint([this](QPoint cell) { return HintAt(cell); });
    frame.SetDoubleClickCells([this](QPoint cell) { return LeadsSomewhere(cell); });
    connect(&frame, &MapFrame::CellDoubleClicked, this,
            [this](int x, int y) { FollowMarkAt(QPoint(x, y)); });
    connect(&toggles, &LayerToggles::Changed, this, &WorldView::OnLayersToggled);
}

void WorldView::ShowWorld(std::shared_ptr<const ServerWorld> world) {
    World_ = std::move(world);
    std::unordered_map<std::string, const MapDefinition*> first;
    for (const MapDefinition& map : World_->Maps) {
        // try_emplace keeps the first definition for each name key, so a map defined twice shows
        // its first definition's flags.
        first.try_emplace(MapNameKey(map.Name), &map);
    }
    Lists_.SetMapToolTips([&first](std::string_view mapName) {
        const auto found = first.find(MapNameKey(mapName));
        // A name with no definition gets an empty tooltip.
        return found == first.end() ? std::string() : MapItemToolTip(*found->second);
    });
    ShowItems();
}

void WorldView::FollowShownMap(std::string_view mapName) {
    ShownMap_ = mapName;
    ShowItems();
}

void WorldView::ShowItems() {
    // No shown map gives empty items, and no definition.
    WorldOnMap items = ShownMap_.empty() ? WorldOnMap() : ItemsOnMap(*World_, ShownMap_);
    Definition_ = items.Definition;
    Layers_.ShowItems(std::move(items));
    // After the layers, since MineShown reads the layers' new items and shown set.
    TintMineWalls();
    Frame_.RepaintAll();
}

void WorldView::OnLayersToggled() {
    Layers_.SetShown(Toggles_.Shown());
    TintMineWalls();
    Frame_.RepaintAll();
}

void WorldView::TintMineWalls() {
    if (Layers_.MineShown()) {
        Frame_.SetWallColours(kMineWall, kMineServerWall);
    } else {
        // The colours when no mine is shown: black for the picture's walls, kServerWallGrey for
        // the server's.
        Frame_.SetWallColours(qRgb(0, 0, 0), kServerWallGrey.rgb());
    }
}

QString WorldView::HintAt(QPoint cell) const {
    const WorldMark* mark = Layers_.MarkAt(cell, Frame_.Zoom());
    return mark ? QtText(mark->Hint) : QString();
}

bool WorldView::LeadsSomewhere(QPoint cell) const {
    const WorldMark* mark = Layers_.MarkAt(cell, Frame_.Zoom());
    return mark && mark->Leads;
}

void WorldView::FollowMarkAt(QPoint cell) {
    const WorldMark* mark = Layers_.MarkAt(cell, Frame_.Zoom());
    if (!mark || !mark->Leads) {
        return;
    }
    // Choosing the map shows it, and the marks change: the place is copied first.
    const MapPlace place = *mark->Leads;
    // The place's map is chosen only when it differs from the one shown.
    if (!SameMapName(place.Map, ShownMap_)) {
        Lists_.ChooseMapNamed(place.Map);
    }
    // Tested again after choosing: the scroll happens only if the shown map is now the place's
    // map.
    if (SameMapName(place.Map, ShownMap_)) {
        Frame_.ScrollToCell(place.At.X, place.At.Y);
    }
}

}  // namespace kestrune
