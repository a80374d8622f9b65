#include "app/start_up.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <iostream>

#include "app/information_options.h"
#include "core/files/user_config_folder.h"
#include "core/files/write_steps.h"
#include "core/spawns/recovery.h"
#include "ui/main_window.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/qt_translations.h"

namespace kestrune {

int StartUp(int& argc, char** argv) {
    if (const std::optional<int> answered = AnswerInformationOption(argc, argv, std::cout)) {
        return *answered;
    }
    QApplication application(argc, argv);
    LoadQtChineseTranslations(application);
    // Qt names the user's configuration folder after the program: ~/.config/Kestrune,
    // and on Windows the roaming %APPDATA%\Kestrune, which Qt calls its data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
#ifdef Q_OS_WIN
    constexpr auto kSettingsLocation = QStandardPaths::AppDataLocation;
#else
    constexpr auto kSettingsLocation = QStandardPaths::AppConfigLocation;
#endif
    const ScopedUserConfigFolder configFolder(
        TextFromQt(QDir::toNativeSeparators(QStandardPaths::writableLocation(kSettingsLocation))));
    // Unsaved lists are kept against a crash in the user's data folder:
    // ~/.local/share/Kestrune/recovery.
    const ScopedRecoveryFolder recoveryFolder(TextFromQt(QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
        QStringLiteral("/recovery"))));
    QtDialogs dialogs;
    DiskFileWriteSteps disk;
    MainWindow window(dialogs, disk);
    window.show();
    application.exec();
    // The window closes only once unsaved changes are saved or given up.
    return 0;
}

}  // namespace kestrune
