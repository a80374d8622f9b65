// A main window under test: its own program folder (a temporary folder, where the
// settings file goes) and user configuration folder (inside it), scripted dialogs, the window's
// controls by role, and helpers that write real fixture files and deliver events to the controls as
// the user would.
#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/files/program_folder.h"
#include "core/files/user_config_folder.h"
#include "core/files/write_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/support/scripted_dialogs.h"
#include "tests/ui/support/window_controls.h"
#include "ui/main_window.h"
#include "ui/window_status.h"

namespace kestrune::testing {

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // Builds the window; it reads the settings file as it opens. Saves go to the
    // disk, or through the given steps.
    MainWindow& Open();
    MainWindow& Open(FileWriteSteps& writeSteps);

    MainWindow& Window() { return *Window_; }
    // Shows the window at the size that gives the layout, below the menu bar, this room.
    void ResizeLayout(QSize room);
    WindowControls& Controls() { return *Controls_; }
    // The editing session's state, and the shown map's total.
    const EditorState& State() const;
    std::int32_t Total() const;

    TempFolder& Folder() { return Folder_; }

    // Stores the three server paths in the settings file.
    void WriteSettings(std::string_view mapInfoFile, std::string_view dbFile,
                       std::string_view mapDir);

    // Writes UTF-8 text as a GBK file in the temporary folder; gives its path.
    std::string WriteGbkFile(std::string_view name, std::string_view text);

    // Writes a ".MAP" file of width × height cells; gives its path.
    std::string WriteMap(std::string_view name, int width, int height,
                         const std::function<bool(int x, int y)>& blocked = {});

    ScriptedDialogs Dialogs;

private:
    TempFolder Folder_;
    ScopedProgramFolder ProgramFolder_;
    ScopedUserConfigFolder UserConfigFolder_;
    DiskFileWriteSteps Disk_;
    std::unique_ptr<MainWindow> Window_;
    std::unique_ptr<WindowControls> Controls_;
};

// Events as the user makes them.
void ChooseItem(QListWidget& list, int row);
void Click(QAbstractButton& button);
void PressCanvas(Canvas& canvas, int x, int y);
void MovePointer(Canvas& canvas, int x, int y);
void PressSpinArrow(NumberField& field, int step);

// What the canvas shows: the map picture with everything painted over it.
QImage Painted(Canvas& canvas);

// A window title, label caption or part text as UTF-8, for comparing with texts.
std::string Utf8(const QString& text);

// The title as the desktop shows it, with "*" for unsaved changes, as UTF-8.
std::string ShownTitle(QWidget& window);

}  // namespace kestrune::testing
