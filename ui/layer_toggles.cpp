#include "ui/layer_toggles.h"

#include <QMenu>
#include <QPixmap>
#include <string>

#include "core/config/settings.h"
#include "ui/control_names.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"
#include "ui/world_markers.h"
#include "ui/world_texts.h"

namespace kestrune {

namespace {

std::string_view SettingKey(WorldLayer layer) {
    switch (layer) {
        case WorldLayer::Gates:
            return kShowGatesKey;
        case WorldLayer::Npcs:
            return kShowNpcsKey;
        case WorldLayer::Guards:
            return kShowGuardsKey;
        case WorldLayer::SafeZones:
            return kShowSafeZonesKey;
        case WorldLayer::Mines:
            return kShowMinesKey;
    }
    return {};
}

// The legend's picture of the layer: its marker, or its tint.
QIcon LegendIcon(WorldLayer layer) {
    switch (layer) {
        case WorldLayer::Gates:
            return QIcon(QPixmap::fromImage(MarkerImage(Marker::GateOut)));
        case WorldLayer::Npcs:
            return QIcon(QPixmap::fromImage(MarkerImage(Marker::Npc)));
        case WorldLayer::Guards:
            return QIcon(QPixmap::fromImage(MarkerImage(Marker::Guard)));
        case WorldLayer::SafeZones:
            return QIcon(QPixmap::fromImage(MarkerImage(Marker::StartPoint)));
        case WorldLayer::Mines: {
            QPixmap tint(kMarkerSize, kMarkerSize);
            tint.fill(QColor(kMineWall));
            return QIcon(tint);
        }
    }
    return {};
}

}  // namespace

LayerToggles::LayerToggles(QWidget& window, WindowLayout& layout) : QObject(&window) {
    // Over the frame's lower edge, right of the pointer position.
    auto* button = Place(new QToolButton(&window), names::kLayerToggles, 310, 431, 52, 16);
    button->setText(QStringLiteral("图层"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoFillBackground(true);
    auto* menu = new QMenu(button);
    menu->setToolTipsVisible(true);
    std::string legend;
    for (WorldLayer layer : kWorldLayers) {
        QAction* toggle = menu->addAction(LegendIcon(layer), QtText(LayerName(layer)));
        toggle->setCheckable(true);
        toggle->setChecked(ReadSetting(SettingKey(layer)) != "0");
        toggle->setToolTip(QtText(LayerLegend(layer)));
        connect(toggle, &QAction::toggled, this, [this, layer](bool shown) {
            // A setting that cannot be stored leaves the layer as chosen for this run.
            WriteSetting(SettingKey(layer), shown ? "1" : "0");
            emit Changed();
        });
        Toggles_[static_cast<std::size_t>(layer)] = toggle;
        legend += (legend.empty() ? "" : "\n") + std::string(LayerName(layer)) + "  " +
                  std::string(LayerLegend(layer));
    }
    button->setMenu(menu);
    button->setToolTip(QtText("地图上显示的服务器内容：\n" + legend));
    layout.Add(button, {Share::None, Share::Map, Share::None, Share::None});
}

ShownLayers LayerToggles::Shown() const {
    ShownLayers shown;
    for (WorldLayer layer : kWorldLayers) {
        shown.Set(layer, Toggles_[static_cast<std::size_t>(layer)]->isChecked());
    }
    return shown;
}

}  // namespace kestrune
