// The spawn document: the spawn list's text and its undo stack (the list box's
// document), the file it came from (its bytes, encoding and line-end style), its path
// and unsaved state, opening, saving and clearing, and the editing session whose rules
// say where a click's lines go. The window asks it; nothing else keeps a copy.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <cstdint>
#include <string>
#include <string_view>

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

    // A click on cell (x, y) of the shown map: the header line when one is due, and the
    // spawn line with the typed fields, at the end of the list as one step to undo.
    void PlaceSpawn(std::int32_t x, std::int32_t y, const SpawnFields& fields);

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

signals:
    // The list now holds a file's text, with nothing to undo.
    void Opened();
    // The current file is another one, or was saved.
    void PathChanged();

private:
    void OpenAt(const std::string& path);
    bool SaveTo(const std::string& path);
    void SetCurrentFile(SpawnFile file, std::string path);

    QPlainTextEdit& List_;
    Dialogs& Dialogs_;
    FileWriteSteps& WriteSteps_;
    EditingSession Session_;
    SpawnFile File_;    // the file the list was read from or last saved to
    std::string Path_;  // that file's path
};

}  // namespace kestrune
