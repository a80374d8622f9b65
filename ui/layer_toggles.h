// The toggles of the world's layers by the map frame: a button whose menu turns each
// layer on or off, with its legend. Each layer's state is kept in the settings file.
#pragma once

#include <QAction>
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

signals:
    void Changed();

private:
    std::array<QAction*, kWorldLayers.size()> Toggles_{};
};

}  // namespace kestrune
