/*
 * Places a tool button for each of the two map tool actions, side by side over the lower edge of
 * the map frame.
 */
#include "ui/map_tool_buttons.h"

#include <QToolButton>

#include "ui/toolkit/placing.h"

namespace kestrune {

void PlaceMapToolButtons(QWidget& window, WindowLayout& layout, MapCommands& commands) {
    int left = 366;
    for (QAction* tool : {&commands.PlaceTool(), &commands.SelectTool()}) {
        const QByteArray name = (tool->objectName() + QStringLiteral("Button")).toUtf8();
        auto* button = Place(new QToolButton(&window), name.constData(), left, 431, 36, 16);
        button->setDefaultAction(tool);
        layout.Add(button, {Share::None, Share::Map, Share::None, Share::None});
        // Each 36-pixel button starts 38 pixels after the one before, leaving 2 between them.
        left += 38;
    }
}

}  // namespace kestrune
