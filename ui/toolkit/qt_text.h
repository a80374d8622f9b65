// Texts cross between the program (UTF-8 std::string) and Qt (QString) here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kestrune {

inline QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string TextFromQt(const QString& text) {
    return text.toStdString();
}

}  // namespace kestrune
