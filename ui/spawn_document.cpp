#include "ui/spawn_document.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/files/file_reading.h"
#include "core/files/interrupted_save.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/whole_file_write.h"
#include "core/text/gbk.h"
#include "ui/read_refusal_text.h"
#include "ui/save_failure_text.h"
#include "ui/spawn_file_texts.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

SpawnDocument::SpawnDocument(QPlainTextEdit& list, Dialogs& dialogs, FileWriteSteps& writeSteps,
                             QObject* parent)
    : QObject(parent), List_(list), Dialogs_(dialogs), WriteSteps_(writeSteps) {
    connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, &SpawnDocument::LookAtDisk);
    connect(&Watcher_, &QFileSystemWatcher::directoryChanged, this, &SpawnDocument::LookAtDisk);
}

QTextBlock SpawnDocument::PlaceSpawn(std::int32_t x, std::int32_t y, const SpawnFields& fields,
                                     const QTextBlock& mapsLastLine) {
    const bool afterLine = FromFile_ && mapsLastLine.isValid();
    const EditingSession::ClickLines click = Session_.TakeClick(
        x, y, fields,
        afterLine ? std::optional<std::string>(TextFromQt(mapsLastLine.text())) : std::nullopt,
        EndsWithLineBreak(List_));
    if (click.Text.empty()) {
        return {};
    }
    // The header and the spawn line are one step to undo; the map follows the list.
    if (click.AfterMapsLastLine) {
        return InsertLineAfter(mapsLastLine, click.Text);
    }
    AppendText(List_, click.Text);
    return List_.document()->lastBlock().previous();
}

bool SpawnDocument::MayReplace() {
    if (!List_.document()->isModified()) {
        return true;
    }
    switch (Dialogs_.ShowMessage(UnsavedText(Path_), MessageStyle::SaveDiscardCancelQuestion,
                                 kUnsavedTitle)) {
        case MessageAnswer::Save:
            return Save();
        case MessageAnswer::Discard:
            emit ChangesSettled();
            return true;
        default:
            return false;
    }
}

void SpawnDocument::OpenChosen(std::string_view mapInfoFile) {
    if (!MayReplace()) {
        return;
    }
    // The current file's folder, else the Envir folder that holds the MapInfo file.
    std::string folder = FolderOf(Path_.empty() ? mapInfoFile : Path_);
    if (folder.empty()) {
        folder = ProgramFolder();
    }
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {std::move(folder), FileDialogType::Open, std::string(kSpawnFileFilter)});
    if (path) {
        OpenAt(*path);
    }
}

void SpawnDocument::OpenDropped(const std::string& path) {
    if (MayReplace()) {
        OpenAt(path);
    }
}

bool SpawnDocument::OpenAt(const std::string& path) {
    ReadResult<std::string> read = ReadFileBytes(path);
    if (!read.Ok()) {
        ShowOpenFailed(path, ReadRefusalText(read.Failure));
        return false;
    }
    const DiskState disk = DiskStateOf(path, read.Value);
    const bool looksLikeUtf16 = LooksLikeUtf16WithoutBom(read.Value);
    SpawnFile file(std::move(read.Value));
    if (const std::string refused = UneditableText(looksLikeUtf16, file.LineCount());
        !refused.empty()) {
        ShowOpenFailed(path, refused);
        return false;
    }
    {
        // The text cursor passes the last line as the text goes in: the map must not
        // follow it there. It follows the cursor to the first line instead.
        const QSignalBlocker quiet(&List_);
        LoadText(List_, file.Text());
    }
    SetCurrentFile(std::move(file), path, disk);
    FromFile_ = true;
    emit Opened();
    OfferInterruptedSave();
    return true;
}

void SpawnDocument::ShowOpenFailed(const std::string& path, std::string_view reason) {
    Dialogs_.ShowMessage(OpenFailedText(path, reason), MessageStyle::OkWarning, kOpenFailedTitle);
}

void SpawnDocument::OfferInterruptedSave() {
    // A save that broke off while it wrote over a hard-linked file left the whole
    // content beside it.
    const std::optional<std::string> copy = InterruptedSaveCopy(Path_);
    if (!copy ||
        Dialogs_.ShowMessage(InterruptedSaveText(Path_, *copy), MessageStyle::YesNoQuestion,
                             kInterruptedSaveTitle) != MessageAnswer::Yes) {
        return;
    }
    ReadResult<std::string> read = ReadFileBytes(*copy);
    if (!read.Ok()) {
        ShowOpenFailed(*copy, ReadRefusalText(read.Failure));
        return;
    }
    ReplaceText(SpawnFile(std::move(read.Value)).Text());
}

bool SpawnDocument::Save() {
    return Path_.empty() ? SaveAs() : SaveTo(Path_);
}

bool SpawnDocument::SaveAs() {
    // The dialog also serves the open pickers, so every save sets it up anew.
    const bool hasFile = !Path_.empty();
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {hasFile ? FolderOf(Path_) : ProgramFolder(), FileDialogType::Save,
         std::string(kSpawnFileFilter), hasFile ? FileNameOf(Path_) : std::string()});
    return path && SaveTo(*path);
}

bool SpawnDocument::SaveTo(const std::string& path) {
    // Another program may have changed the file since it was read or written here.
    if (path == Path_ && LookAgain(Path_, Disk_) == DiskChange::Changed) {
        switch (Dialogs_.ShowMessage(ChangedOnDiskText(path),
                                     MessageStyle::OverwriteReloadCancelQuestion,
                                     kChangedOnDiskTitle)) {
            case MessageAnswer::Overwrite:
                break;
            case MessageAnswer::Reload:
                ReloadFromDisk();
                return false;
            default:
                return false;
        }
    }
    return WriteTo(path);
}

bool SpawnDocument::WriteTo(const std::string& path) {
    // Lines the user left alone keep the file's bytes; new ones take its encoding.
    std::string bytes = File_.Bytes(EditText(List_));
    // The file is replaced whole or not at all; a failure must not pass for a save.
    const WriteOutcome outcome = WriteWholeFile(path, bytes, WriteSteps_);
    if (!outcome.Ok) {
        return SaveFailed(path, outcome);
    }
    const DiskState disk = DiskStateOf(path, bytes);
    SetCurrentFile(SpawnFile(std::move(bytes)), path, disk);
    List_.document()->setModified(false);
    emit ChangesSettled();
    emit DiskSettled();
    return true;
}

bool SpawnDocument::SaveFailed(const std::string& path, const WriteOutcome& outcome) {
    // A file that may not be replaced can still be saved elsewhere.
    const bool protectedFile =
        outcome.Failure == WriteFailure::ReadOnly || outcome.Failure == WriteFailure::OwnerNotKept;
    if (!protectedFile) {
        Dialogs_.ShowMessage(SaveFailedText(path, SaveFailureReason(outcome)),
                             MessageStyle::OkWarning, kSaveFailedTitle);
        return false;
    }
    return Dialogs_.ShowMessage(SaveElsewhereText(path, SaveFailureReason(outcome)),
                                MessageStyle::YesNoQuestion,
                                kSaveFailedTitle) == MessageAnswer::Yes &&
           SaveAs();
}

bool SpawnDocument::OverwriteDisk() {
    return !Path_.empty() && WriteTo(Path_);
}

void SpawnDocument::SetCurrentFile(SpawnFile file, std::string path, const DiskState& disk) {
    File_ = std::move(file);
    Path_ = std::move(path);
    Disk_ = disk;
    Watch();
    emit PathChanged();
}

void SpawnDocument::Watch() {
    // The file, and its folder: a program that replaces the file by a rename, as
    // this one does, takes the watched file away.
    if (!Watcher_.files().isEmpty() || !Watcher_.directories().isEmpty()) {
        Watcher_.removePaths(Watcher_.files() + Watcher_.directories());
    }
    const QString file = QtText(Path_);
    Watcher_.addPath(file);
    Watcher_.addPath(QFileInfo(file).absolutePath());
}

void SpawnDocument::LookAtDisk() {
    if (Path_.empty()) {
        return;
    }
    const DiskChange change = LookAgain(Path_, Disk_);
    if (change == DiskChange::None) {
        return;
    }
    Watch();
    if (change == DiskChange::Changed && !List_.document()->isModified()) {
        ReloadFromDisk();
        return;
    }
    emit ChangedOnDisk(change);
}

void SpawnDocument::ReloadFromDisk() {
    std::optional<std::string> bytes = ReadWholeFile(Path_);
    if (!bytes) {
        emit ChangedOnDisk(DiskChange::Gone);
        return;
    }
    const DiskState disk = DiskStateOf(Path_, *bytes);
    File_ = SpawnFile(std::move(*bytes));
    Disk_ = disk;
    const int line = List_.textCursor().blockNumber();
    const int scroll = List_.verticalScrollBar()->value();
    {
        // The map stays where it is: it does not follow the cursor through the new text.
        const QSignalBlocker quiet(&List_);
        ReplaceAllText(List_, File_.Text());
        const QTextDocument& text = *List_.document();
        List_.setTextCursor(
            QTextCursor(text.findBlockByNumber(std::min(line, text.blockCount() - 1))));
    }
    List_.verticalScrollBar()->setValue(scroll);
    List_.document()->setModified(false);
    emit ChangesSettled();
    emit DiskSettled();
}

void SpawnDocument::ReplaceText(std::string_view text) {
    ReplaceAllText(List_, text);
}

void SpawnDocument::Clear() {
    if (Dialogs_.ShowMessage(kClearQuestion, MessageStyle::YesNoQuestion, kClearTitle) ==
        MessageAnswer::Yes) {
        // Undoable, like every other change of the list; the map follows it.
        ReplaceAllText(List_, "");
    }
}

}  // namespace kestrune
