// Draws the window as a user sees it with the sample server: a map chosen and
// scrolled, a monster chosen, a few spawns placed; writes it as a PNG with the
// window title above it. Runs on any Qt platform, the offscreen one included.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <string>

#include "core/config/settings.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/write_steps.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/toolkit/qt_text.h"

namespace {

using namespace kestrune;

// The window's control of this object name (the layout's name).
template <class Control>
Control& Find(QWidget& window, const char* objectName) {
    return *window.findChild<Control*>(QString::fromUtf8(objectName));
}

void SendMouse(Canvas& canvas, QEvent::Type type, QPoint cell, Qt::MouseButton button) {
    const QPointF local(cell);
    QMouseEvent event(type, local, canvas.mapToGlobal(local), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

void Place(Canvas& canvas, QPoint cell) {
    SendMouse(canvas, QEvent::MouseButtonPress, cell, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, cell, Qt::LeftButton);
}

// The window's picture under a plain title bar that carries its title.
QImage WithTitleBar(QWidget& window) {
    const QImage client = window.grab().toImage();
    const int barHeight = 28;
    QImage framed(client.width(), client.height() + barHeight, QImage::Format_RGB32);
    framed.fill(QColor(43, 76, 126));
    QPainter painter(&framed);
    QFont titleFont = WindowFont();
    titleFont.setPixelSize(14);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    // The title as the desktop shows it: "*" in place of Qt's placeholder for unsaved changes.
    painter.drawText(QRect(10, 0, client.width() - 20, barHeight), Qt::AlignVCenter,
                     window.windowHandle()->title());
    painter.drawImage(0, barHeight, client);
    return framed;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt's arguments, which Windows gives in full Unicode, so that a Chinese folder
    // name stays whole.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s <sample server folder> <picture.png>\n", argv[0]);
        return 2;
    }
    const std::string server = TextFromQt(arguments[1]);
    const QTemporaryDir programFolder;
    const ScopedProgramFolder settingsThere(programFolder.path().toStdString());
    WriteSetting(kMapInfoFileKey,
                 JoinPath(JoinPath(JoinPath(server, "MIR200"), "Envir"), "MapInfo.txt"));
    WriteSetting(kDbFileKey, JoinPath(server, "Monster.txt"));
    WriteSetting(kMapDirKey, JoinPath(JoinPath(server, "MIR200"), "Map") + kPathSeparator);

    QtDialogs dialogs;
    DiskFileWriteSteps disk;
    MainWindow window(dialogs, disk);
    window.show();
    Find<QListWidget>(window, names::kMapList).setCurrentRow(0);
    Find<QListWidget>(window, names::kMonsterList).setCurrentRow(1);
    Find<QScrollBar>(window, names::kHorizontalScroll).setValue(140);
    Find<QScrollBar>(window, names::kVerticalScroll).setValue(20);
    Canvas& canvas = Find<Canvas>(window, names::kCanvas);
    for (const QPoint cell : {QPoint(300, 120), QPoint(360, 330), QPoint(560, 280)}) {
        Place(canvas, cell);
    }
    SendMouse(canvas, QEvent::MouseMove, QPoint(371, 214), Qt::NoButton);

    if (!WithTitleBar(window).save(arguments[2], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
