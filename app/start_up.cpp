#include "app/start_up.h"

#include <QApplication>
#include <cstdlib>

#include "core/composer.h"
#include "ui/main_window.h"
#include "ui/toolkit/qt_dialogs.h"

namespace kestrune {

namespace {

// The program-wide state, from start-up to exit.
EditorState editorState;

}  // namespace

int StartUp(int& argc, char** argv) {
    editorState = EditorState{};
    std::atexit(ReleaseGlobals);

    QApplication application(argc, argv);
    QtDialogs dialogs;
    MainWindow window(editorState, dialogs);
    window.show();
    application.exec();
    // Closing the window ends the program; nothing is asked and nothing is saved.
    return 0;
}

void ReleaseGlobals() {
    for (std::string* text :
         {&editorState.CurrentMapFile, &editorState.CurrentMapName, &editorState.CurrentMapEntry,
          &editorState.CurrentMonster, &editorState.LastHeaderEntry}) {
        std::string().swap(*text);
    }
}

}  // namespace kestrune
