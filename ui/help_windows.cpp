#include "ui/help_windows.h"

#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The README's resource, in a static library: its initializer is called by name, as
// the linker keeps only what is referred to; Qt asks for this outside any namespace.
static void LoadReadmeResource() {
    Q_INIT_RESOURCE(readme);
}

namespace kestrune {

namespace {

// The open window of this title, or a new one that is deleted when it closes.
QTextBrowser& HelpWindow(QWidget& window, const QString& title) {
    for (auto* open : window.findChildren<QDialog*>(title)) {
        open->raise();
        return *open->findChild<QTextBrowser*>();
    }
    auto* dialog = new QDialog(&window);
    dialog->setObjectName(title);
    dialog->setWindowTitle(title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QTextBrowser(dialog);
    text->setOpenExternalLinks(true);
    (new QVBoxLayout(dialog))->addWidget(text);
    dialog->resize(720, 560);
    dialog->show();
    return *text;
}

}  // namespace

void ShowReadme(QWidget& window) {
    LoadReadmeResource();
    QFile readme(QStringLiteral(":/README.md"));
    readme.open(QIODevice::ReadOnly);
    HelpWindow(window, QStringLiteral("使用说明")).setMarkdown(QString::fromUtf8(readme.readAll()));
}

void ShowTextWindow(QWidget& window, const QString& title, const QString& text) {
    HelpWindow(window, title).setPlainText(text);
}

QString AboutText() {
    return QStringLiteral("Kestrune " KESTRUNE_VERSION "\n\n") +
           QStringLiteral(
               "游戏服务器的刷怪配置工具：在地图上点击放置刷怪点，生成服务器的刷怪配置。");
}

}  // namespace kestrune
