// Edits of the spawns selected on the map, each one step to undo that keeps every
// byte of a line it does not change: Delete removes their lines, the arrow keys move
// them by a cell (Shift: ten), a batch edit sets fields of all of them, Ctrl+C copies
// their lines as text and Ctrl+V pastes copied lines onto the shown map, with the
// same offsets from the pointer's cell.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <string>
#include <string_view>

#include "core/spawns/editing_session.h"
#include "core/spawns/spawn_edits.h"
#include "ui/map_frame.h"
#include "ui/spawn_overlay.h"

namespace kestrune {

class SelectionEdits : public QObject {
    Q_OBJECT

public:
    // The keys work while the map has the keyboard focus.
    SelectionEdits(SpawnOverlay& overlay, QPlainTextEdit& list, MapFrame& frame,
                   EditingSession& session, QObject* parent);

    void DeleteSelected();
    void MoveSelected(int dx, int dy);
    // Sets the fields that have a value on every selected line.
    void EditSelected(const FieldValues& values);
    // The selected lines, one a line, with CR LF ends.
    std::string CopiedText() const;
    void CopySelected() const;
    // The spawn lines of the text, on the shown map: the first at the cell and the
    // others as far from it as from the first. Their lines go after the map's last
    // line, or at the end of the list after the header line when one is due; they
    // are selected then.
    void PasteAt(std::string_view text, QPoint cell);
    void Paste();

private:
    void AddKeys(MapFrame& frame);

    SpawnOverlay& Overlay_;
    QPlainTextEdit& List_;
    EditingSession& Session_;
    QPoint Pointer_;  // the cell under the pointer
};

}  // namespace kestrune
