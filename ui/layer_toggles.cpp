/*
 * Builds the layer button and its menu: one checkable action per world layer, then, after a
 * separator, the heat toggle. Each action starts from its stored setting and writes it back when
 * toggled. Only the world layers' toggles emit Changed, and Shown reads their current checks into
 * a ShownLayers.
 */
#include "ui/layer_toggles.h"

#include <QMenu>
#include <QPixmap>
#include <string>

#include "core/config/settings.h"
#include "ui/control_names.h"
#include "ui/heat_picture.h"
#include "ui/heat_texts.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"
#include "ui/world_markers.h"
#include "ui/world_texts.h"

namespace kestrune {

namespace {

// A value outside the listed layers gets an empty key.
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
        // Mines have no marker: a square of the mine wall colour stands in the legend.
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
    // Menu and legend follow kWorldLayers' order; Toggles_ is indexed by the enum's value, which
    // Shown reads back.
    for (WorldLayer layer : kWorldLayers) {
        QAction* toggle = AddToggle(*menu, LegendIcon(layer), LayerName(layer), LayerLegend(layer),
                                    SettingKey(layer), true);
        connect(toggle, &QAction::toggled, this, &LayerToggles::Changed);
        Toggles_[static_cast<std::size_t>(layer)] = toggle;
        // Joined by newlines, the first entry without one in front.
        legend += (legend.empty() ? "" : "\n") + std::string(LayerName(layer)) + "  " +
                  std::string(LayerLegend(layer));
    }
    menu->addSeparator();
    // The heat starts off when nothing is stored, unlike the world layers.
    HeatToggle_ =
        AddToggle(*menu, QIcon(QPixmap::fromImage(HeatScaleImage({kMarkerSize, kMarkerSize}))),
                  kHeatLayerName, kHeatLayerLegend, kShowHeatKey, false);
    legend += "\n" + std::string(kHeatLayerName) + "  " + std::string(kHeatLayerLegend);
    button->setMenu(menu);
    button->setToolTip(QtText("地图上显示的服务器内容：\n" + legend));
    layout.Add(button, {Share::None, Share::Map, Share::None, Share::None});
}

QAction* LayerToggles::AddToggle(QMenu& menu, const QIcon& legend, std::string_view name,
                                 std::string_view legendText, std::string_view settingKey,
                                 bool onByDefault) {
    QAction* toggle = menu.addAction(legend, QtText(name));
    toggle->setCheckable(true);
    const std::string kept = ReadSetting(settingKey);
    // Nothing stored takes the default; any stored value but "0" means on, so "1" turns it on.
    toggle->setChecked(kept.empty() ? onByDefault : kept != "0");
    toggle->setToolTip(QtText(legendText));
    connect(toggle, &QAction::toggled, this, [settingKey](bool shown) {
        // A setting that cannot be stored leaves the layer as chosen for this run.
        WriteSetting(settingKey, shown ? "1" : "0");
    });
    return toggle;
}

ShownLayers LayerToggles::Shown() const {
    ShownLayers shown;
    // Reads the checks at call time, so the result follows the menu as it now stands.
    for (WorldLayer layer : kWorldLayers) {
        shown.Set(layer, Toggles_[static_cast<std::size_t>(layer)]->isChecked());
    }
    return shown;
}

}  // namespace kestrune
