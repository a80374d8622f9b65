// The server's world on the map frame: the layers over the shown map as the toggles
// choose them, a MINE map's walls tinted, the items' tooltips, a double-click on a gate
// following it to its map and cell, and the maps' flags as the map list's tooltips.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/server/server_world.h"
#include "ui/layer_toggles.h"
#include "ui/map_frame.h"
#include "ui/server_lists.h"
#include "ui/world_layers.h"

namespace kestrune {

class WorldView : public QObject {
    Q_OBJECT

public:
    WorldView(MapFrame& frame, ServerLists& lists, LayerToggles& toggles, QObject* parent);

    // The world to show from now on.
    void ShowWorld(std::shared_ptr<const ServerWorld> world);
    // The frame shows the map of this name now; "" for none.
    void FollowShownMap(std::string_view mapName);

    // The shown map's first definition in MapInfo, with its flags.
    const std::optional<MapDefinition>& ShownDefinition() const { return Definition_; }

private:
    void ShowItems();
    void OnLayersToggled();
    void TintMineWalls();
    QString HintAt(QPoint cell) const;
    bool LeadsSomewhere(QPoint cell) const;
    void FollowMarkAt(QPoint cell);

    MapFrame& Frame_;
    ServerLists& Lists_;
    LayerToggles& Toggles_;
    WorldLayers Layers_;
    std::shared_ptr<const ServerWorld> World_ = std::make_shared<const ServerWorld>();
    std::string ShownMap_;
    std::optional<MapDefinition> Definition_;
};

}  // namespace kestrune
