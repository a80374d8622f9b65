// Qt's own texts in Chinese: the buttons of its dialogs and message boxes, and the
// menus of its text boxes, so that they read in the window's language.
#pragma once

#include <QCoreApplication>

namespace kestrune {

// Loads Qt's Chinese translations into the application, from Qt's translations
// folder or, where Qt has none (the Windows package), from "translations" beside
// the program. False when neither holds them; Qt's texts then stay English.
bool LoadQtChineseTranslations(QCoreApplication& application);

}  // namespace kestrune
