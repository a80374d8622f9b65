// A main window under test: its own program folder (a temporary folder, where the
// settings file goes), a fresh EditorState, scripted dialogs, and helpers that write
// real fixture files and deliver events to the controls as the user would.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/composer.h"
#include "core/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace kestrune::testing {

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // Builds the window; it reads the settings file as it opens.
    MainWindow& Open();
    MainWindow& window() { return *window_; }

    TempFolder& folder() { return folder_; }

    // Stores the three server paths in the settings file.
    void WriteSettings(std::string_view mapInfoFile, std::string_view dbFile,
                       std::string_view mapDir);

    // Writes UTF-8 text as a GBK file in the temporary folder; gives its path.
    std::string WriteGbkFile(std::string_view name, std::string_view text);

    // Writes a ".MAP" file of width × height cells; gives its path.
    std::string WriteMap(std::string_view name, int width, int height,
                         const std::function<bool(int x, int y)>& blocked = {});

    EditorState state;
    ScriptedDialogs dialogs;

private:
    TempFolder folder_;
    ScopedProgramFolder programFolder_;
    std::unique_ptr<MainWindow> window_;
};

// Events as the user makes them.
void ChooseItem(QListWidget& list, int row);
void Click(QPushButton& button);
void PressCanvas(Canvas& canvas, int x, int y);
void MovePointer(Canvas& canvas, int x, int y);
void PressSpinArrow(NumberField& field, int step);

// A window title, label caption or part text as UTF-8, for comparing with texts.
std::string Utf8(const QString& text);

}  // namespace kestrune::testing
