#include "ui/toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kestrune {

QString ChineseFontFamily() {
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString& preferred : {QStringLiteral("宋体"), QStringLiteral("SimSun")}) {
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
