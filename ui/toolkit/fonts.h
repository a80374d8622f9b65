// Fonts that show the Chinese texts of the window and the canvas.
#pragma once

#include <QFont>
#include <QString>

namespace kestrune {

// "宋体" (SimSun) where it is installed, else Microsoft YaHei, else an installed family
// with Chinese characters, else the font the program carries (on Windows).
QString ChineseFontFamily();

// The window's text: Chinese-capable, 12 pixels high, the size the layout is made for.
QFont WindowFont();

// The canvas's text: 9 pixels high, normal weight.
QFont CanvasFont();

}  // namespace kestrune
