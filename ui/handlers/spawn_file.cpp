// The spawn file: opening a server's list into the spawn list (button, Ctrl+O or a
// dropped file), saving it back to the file it came from (Ctrl+S) or elsewhere
// (the save button, Ctrl+Shift+S), and asking before unsaved changes go.
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/whole_file_write.h"
#include "ui/main_window.h"
#include "ui/save_failure_text.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/file_drops.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

constexpr std::string_view kSaveFailedTitle = "保存失败";
constexpr std::string_view kOpenFailedTitle = "打开失败";
constexpr std::string_view kUnsavedTitle = "保存修改";

std::string SaveFailedText(std::string_view path, std::string_view reason) {
    return "刷怪配置没有保存到文件：\r\n" + std::string(path) + "\r\n\r\n" + std::string(reason) +
           "\r\n\r\n刷怪记录仍在刷怪文件框中。";
}

std::string OpenFailedText(std::string_view path) {
    return "刷怪配置没有打开：\r\n" + std::string(path) +
           "\r\n\r\n文件无法读取。刷怪文件框中的刷怪记录没有改变。";
}

std::string UnsavedText(std::string_view path) {
    if (path.empty()) {
        return "刷怪文件框中的刷怪记录还没有保存。\r\n\r\n要保存吗？";
    }
    return "对刷怪配置的修改还没有保存：\r\n" + std::string(path) + "\r\n\r\n要保存修改吗？";
}

std::string FolderOf(std::string_view path) {
    return TextFromPath(PathFromText(path).parent_path());
}

std::string NameOf(std::string_view path) {
    return TextFromPath(PathFromText(path).filename());
}

}  // namespace

void MainWindow::WireSpawnFileCommands() {
    OpenButton_->setText(QStringLiteral("打开刷怪配置"));
    OpenButton_->setToolTip(QStringLiteral("打开刷怪配置（Ctrl+O），也可把文件拖到窗口上"));
    OpenButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(OpenButton_, &QToolButton::clicked, this, &MainWindow::OnOpenSpawnFile);
    const auto shortcut = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::OnOpenSpawnFile);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::SaveSpawnFile);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::SaveSpawnFileAs);
    // A file dropped on the list opens too, instead of its name going into the text.
    auto* drops = new FileDrops(this);
    drops->Watch(*this);
    drops->Watch(*SpawnList_->viewport());
    connect(drops, &FileDrops::Dropped, this, &MainWindow::OnSpawnFileDropped);
    connect(SpawnList_->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Whichever handler sets the title, unsaved changes add "*" at its end.
    const QString placeholder = QStringLiteral("[*]");
    if (event->type() == QEvent::WindowTitleChange && !windowTitle().endsWith(placeholder)) {
        setWindowTitle(windowTitle() + placeholder);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (MayReplaceList()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::MayReplaceList() {
    if (!SpawnList_->document()->isModified()) {
        return true;
    }
    switch (Dialogs_.ShowMessage(UnsavedText(CurrentPath_), MessageStyle::SaveDiscardCancelQuestion,
                                 kUnsavedTitle)) {
        case MessageAnswer::Save:
            return SaveSpawnFile();
        case MessageAnswer::Discard:
            return true;
        default:
            return false;
    }
}

void MainWindow::OnOpenSpawnFile() {
    if (!MayReplaceList()) {
        return;
    }
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {OpenDialogFolder(), FileDialogType::Open, std::string(kSpawnFileFilter)});
    if (path) {
        OpenSpawnFileAt(*path);
    }
}

void MainWindow::OnSpawnFileDropped(const QString& path) {
    if (MayReplaceList()) {
        OpenSpawnFileAt(TextFromQt(path));
    }
}

std::string MainWindow::OpenDialogFolder() const {
    // The current file's folder, else the Envir folder that holds the MapInfo file.
    const std::string folder =
        FolderOf(CurrentPath_.empty() ? EditText(*MapInfoPath_) : CurrentPath_);
    return folder.empty() ? ProgramFolder() : folder;
}

void MainWindow::OpenSpawnFileAt(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        Dialogs_.ShowMessage(OpenFailedText(path), MessageStyle::OkWarning, kOpenFailedTitle);
        return;
    }
    SpawnFile file(std::move(*bytes));
    {
        // The text cursor passes the last line as the text goes in: the map must not
        // follow it there. It follows the cursor to the first line instead.
        const QSignalBlocker quiet(SpawnList_);
        LoadText(*SpawnList_, file.Text());
    }
    CursorLine_ = -1;
    OnListCursorMoved();
    SetCurrentSpawnFile(std::move(file), path);
}

void MainWindow::OnSaveSpawnFile() {
    SaveSpawnFileAs();
}

bool MainWindow::SaveSpawnFile() {
    return CurrentPath_.empty() ? SaveSpawnFileAs() : SaveSpawnFileTo(CurrentPath_);
}

bool MainWindow::SaveSpawnFileAs() {
    // The dialog also serves the open pickers, so every save sets it up anew.
    const bool hasFile = !CurrentPath_.empty();
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {hasFile ? FolderOf(CurrentPath_) : ProgramFolder(), FileDialogType::Save,
         std::string(kTextFileFilter), hasFile ? NameOf(CurrentPath_) : std::string()});
    return path && SaveSpawnFileTo(*path);
}

bool MainWindow::SaveSpawnFileTo(const std::string& path) {
    // Lines the user left alone keep the file's bytes; new ones take its encoding.
    std::string bytes = CurrentFile_.Bytes(EditText(*SpawnList_));
    // The file is replaced whole or not at all; a failure must not pass for a save.
    const WriteOutcome outcome = WriteWholeFile(path, bytes, WriteSteps_);
    if (!outcome.Ok) {
        Dialogs_.ShowMessage(SaveFailedText(path, SaveFailureReason(outcome)),
                             MessageStyle::OkWarning, kSaveFailedTitle);
        return false;
    }
    SetCurrentSpawnFile(SpawnFile(std::move(bytes)), path);
    SpawnList_->document()->setModified(false);
    return true;
}

void MainWindow::SetCurrentSpawnFile(SpawnFile file, std::string path) {
    CurrentFile_ = std::move(file);
    CurrentPath_ = std::move(path);
    StatusBar_->SetPartNote(kTotalPart, "刷怪文件：" + NameOf(CurrentPath_));
    StatusBar_->SetPartToolTip(kTotalPart, CurrentPath_);
}

}  // namespace kestrune
