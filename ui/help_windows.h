// The windows of the 帮助 menu: the README, the keys and the program's version. They
// stand beside the main window, which goes on working while they are open.
#pragma once

#include <QString>
#include <QWidget>

namespace kestrune {

// The README that the program carries, so that an installed program shows it too.
void ShowReadme(QWidget& window);

// A window with the text, or the one already open with this title, brought to the front.
void ShowTextWindow(QWidget& window, const QString& title, const QString& text);

// "Kestrune" with its version, and what it is for.
QString AboutText();

}  // namespace kestrune
