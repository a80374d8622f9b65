#include "ui/toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

namespace kestrune {

namespace {

// The families of the Chinese font that the Windows package carries beside the
// program (fonts/), loaded where the system has no Chinese font of its own.
QStringList BundledChineseFamilies() {
    const int id = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/fonts/wqy-microhei.ttc"));
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

}  // namespace

QString ChineseFontFamily() {
    QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (chinese.isEmpty()) {
        chinese = BundledChineseFamilies();
    }
    // SimSun is the servers' own tools' font; Microsoft YaHei is on every Windows
    // since Vista.
    for (const QString& preferred :
         {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei UI"),
          QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        if (chinese.contains(preferred, Qt::CaseInsensitive)) {
            return preferred;
        }
    }
    // Without any Chinese font, the default family still shows the rest.
    return chinese.isEmpty() ? QFont().family() : chinese.first();
}

QFont WindowFont() {
    QFont font(ChineseFontFamily());
    font.setPixelSize(12);
    return font;
}

QFont CanvasFont() {
    QFont font(ChineseFontFamily());
    font.setPixelSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace kestrune
