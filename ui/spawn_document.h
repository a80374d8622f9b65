// The spawn document: the spawn list's text and its undo stack (the list box's
// document), the file it came from (its bytes, encoding and line-end style, and what
// it was on the disk), its path and unsaved state, opening, saving, reloading and
// clearing, and the editing session whose rules say where a click's lines go. The
// window asks it; nothing else keeps a copy. Other programs may change the file while
// it is open: a save never overwrites their change without asking.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/disk_state.h"
#include "core/files/whole_file_write.h"
#include "core/files/write_steps.h"
#include "core/spawns/editing_session.h"
#include "core/spawns/spawn_file.h"
#include "ui/toolkit/dialogs.h"

namespace kestrune {

class SpawnDocument : public QObject {
    Q_OBJECT

public:
    // The document of the list box; dialogs are shown through `dialogs`, and saves go
    // through `writeSteps`.
    SpawnDocument(QPlainTextEdit& list, Dialogs& dialogs, FileWriteSteps& writeSteps,
                  QObject* parent);

    EditingSession& Session() { return Session_; }
    const EditingSession& Session() const { return Session_; }

    // The file opened or last saved to; "" while the list has none.
    const std::string& Path() const { return Path_; }

    // A click on cell (x, y) of the shown map, as one step to undo: in a list read from
    // a file, right after `mapsLastLine` (the shown map's last spawn line; an invalid
    // block when it has none) in that line's form; otherwise the header line when one
    // is due and the spawn line at the end of the list. The placed line, or an invalid
    // block when no spawn can be placed.
    QTextBlock PlaceSpawn(std::int32_t x, std::int32_t y, const SpawnFields& fields,
                          const QTextBlock& mapsLastLine);

    // Asks 保存 / 不保存 / 取消 when the list has unsaved changes: true when they are
    // saved or given up, and the list may be replaced.
    bool MayReplace();

    // Opens a file chosen in the dialog, which starts in the current file's folder,
    // else in the folder of `mapInfoFile`, once unsaved changes are dealt with.
    void OpenChosen(std::string_view mapInfoFile);
    // Opens a dropped file, once unsaved changes are dealt with.
    void OpenDropped(const std::string& path);

    // Saves to the current file, or where the user chooses when there is none; false
    // when nothing was saved.
    bool Save();
    // Saves where the user chooses; the dialog proposes the current file.
    bool SaveAs();

    // Empties the list once the user confirms; one step to undo.
    void Clear();

    // Opens the file without asking about unsaved changes; false when it cannot be read.
    bool OpenAt(const std::string& path);

    // Looks at the current file on the disk again. A change made there is taken in at
    // once while the list has no unsaved changes; otherwise, and for a file that went,
    // ChangedOnDisk tells of it.
    void LookAtDisk();
    // Takes the file's content on the disk in place of the list's, as one step to undo,
    // keeping the cursor's line and the list's scroll position as far as they exist.
    void ReloadFromDisk();
    // Saves over whatever the disk holds now.
    bool OverwriteDisk();

    // Puts the text in place of the list's, as one step to undo; an unsaved change.
    void ReplaceText(std::string_view text);

signals:
    // The list now holds a file's text, with nothing to undo.
    void Opened();
    // The current file is another one, or was saved.
    void PathChanged();
    // The list's changes were saved or given up: nothing of it is unsaved.
    void ChangesSettled();
    // The file on the disk changed or went while the list has unsaved changes, or went.
    void ChangedOnDisk(DiskChange change);
    // The list and the disk agree again.
    void DiskSettled();

private:
    void ShowOpenFailed(const std::string& path, std::string_view reason);
    void OfferInterruptedSave();
    bool SaveTo(const std::string& path);
    bool WriteTo(const std::string& path);
    bool SaveFailed(const std::string& path, const WriteOutcome& outcome);
    void SetCurrentFile(SpawnFile file, std::string path, const DiskState& disk);
    void Watch();

    QPlainTextEdit& List_;
    Dialogs& Dialogs_;
    FileWriteSteps& WriteSteps_;
    EditingSession Session_;
    SpawnFile File_;         // the file the list was read from or last saved to
    std::string Path_;       // that file's path
    bool FromFile_ = false;  // the list was read from a file, not composed by clicks alone
    DiskState Disk_;         // what that file was when it was read or written
    QFileSystemWatcher Watcher_;
};

}  // namespace kestrune
