// The program's start: the window opens with the user's configuration folder that
// Qt names, the message loop runs until the window is closed, and the program ends
// with exit code 0 without asking anything (an unchanged list has nothing to save;
// a question would wait on a real dialog, and the test would time out).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/start_up.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/user_config_folder.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kNoWindowShown = 3;
constexpr int kOtherConfigFolder = 4;

// Where Qt's configuration folder for the program lies: under the test's
// XDG_CONFIG_HOME, or on Windows in the user's roaming application data.
std::string& ExpectedConfigFolder() {
    static std::string folder;
    return folder;
}

// Closes the window as a user would, once the message loop runs.
void CloseTheWindowOnceRunning() {
    QTimer::singleShot(0, [] {
        if (kestrune::UserConfigFolder() != ExpectedConfigFolder()) {
            std::exit(kOtherConfigFolder);
        }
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
#ifdef _WIN32
    // Qt's folder on Windows is the roaming %APPDATA%\Kestrune, the one core names too.
    ExpectedConfigFolder() = kestrune::SystemUserConfigFolder();
#else
    // Qt's folder, and never the real home's; its data folder too, where a recovery
    // that a real run left behind would ask a question.
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    ExpectedConfigFolder() = kestrune::JoinPath(folder.Path(), "Kestrune");
#endif
    return kestrune::StartUp(argc, argv);
}
