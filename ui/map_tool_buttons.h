// The two map tools' buttons by the map frame, over its lower edge beside the
// layer button.
#pragma once

#include <QWidget>

#include "ui/map_commands.h"
#include "ui/window_layout.h"

namespace kestrune {

void PlaceMapToolButtons(QWidget& window, WindowLayout& layout, MapCommands& commands);

}  // namespace kestrune
