#include "app/start_up.h"

#include <QApplication>

#include "core/files.h"
#include "ui/main_window.h"
#include "ui/toolkit/qt_dialogs.h"

namespace kestrune {

int StartUp(int& argc, char** argv) {
    QApplication application(argc, argv);
    QtDialogs dialogs;
    DiskFileWriteSteps disk;
    MainWindow window(dialogs, disk);
    window.show();
    application.exec();
    // Closing the window ends the program; nothing is asked and nothing is saved.
    return 0;
}

}  // namespace kestrune
