// The program's start: the window opens, the message loop runs until the window is
// closed, and the program ends with exit code 0 without asking anything (a question
// would wait on a real dialog, and the test would time out).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "app/start_up.h"
#include "core/program_folder.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kNoWindowShown = 3;

// Closes the window as a user would, once the message loop runs.
void CloseTheWindowOnceRunning() {
    QTimer::singleShot(0, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool shown = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) {
            return w->isVisible() && w->windowHandle()->title() == QStringLiteral("Kestrune");
        });
        if (!shown) {
            std::exit(kNoWindowShown);
        }
        QApplication::closeAllWindows();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CloseTheWindowOnceRunning)

int main(int argc, char** argv) {
    const kestrune::testing::TempFolder folder;
    const kestrune::ScopedProgramFolder programFolder(folder.Path());
    return kestrune::StartUp(argc, argv);
}
