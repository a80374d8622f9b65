// The toggles of the map's layers by the map frame: a button whose menu turns each
// layer of the world on or off, with its legend, and the heat of the spawns (off until
// turned on). Each layer's state is kept in the settings file.
#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "ui/window_layout.h"
#include "ui/world_layer.h"

namespace kestrune {

class LayerToggles : public QObject {
    Q_OBJECT

public:
    // Places the button in the window where the layout puts it; each layer is on as the
    // settings file last kept it, and on when it keeps nothing.
    LayerToggles(QWidget& window, WindowLayout& layout);

    ShownLayers Shown() const;
    QAction& Toggle(WorldLayer layer) { return *Toggles_[static_cast<std::size_t>(layer)]; }
    QAction& HeatToggle() { return *HeatToggle_; }

signals:
    void Changed();

private:
    QAction* AddToggle(QMenu& menu, const QIcon& legend, std::string_view name,
                       std::string_view legendText, std::string_view settingKey, bool onByDefault);

    std::array<QAction*, kWorldLayers.size()> Toggles_{};
    QAction* HeatToggle_ = nullptr;
};

}  // namespace kestrune
