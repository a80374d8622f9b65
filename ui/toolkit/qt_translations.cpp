/*
 * Tries Qt's own translations folder first, then "translations" beside the program; the first
 * folder holding qtbase_zh_CN is installed, and a translator that loads nothing is deleted.
 */
#include "ui/toolkit/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kestrune {

bool LoadQtChineseTranslations(QCoreApplication& application) {
    // Parenting to the application keeps the installed translator alive as long as the
    // application.
    auto* translator = new QTranslator(&application);
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

}  // namespace kestrune
