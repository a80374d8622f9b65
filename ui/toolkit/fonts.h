// Fonts that show the Chinese texts of the window and the canvas.
#pragma once

#include <QFont>
#include <QString>

namespace kestrune {

// "宋体" where it is installed, otherwise an installed family with Chinese characters.
QString ChineseFontFamily();

// The window's text: Chinese-capable, 12 pixels high, the size the layout is made for.
QFont WindowFont();

// The canvas's text: 9 pixels high, normal weight.
QFont CanvasFont();

}  // namespace kestrune
