// The list's spawns on the map, edited there: a right click on a spawn or a stack of
// spawns on one cell names each and deletes the chosen one or shows its line, a
// Shift drag moves one, the pointer highlights it and its tooltip lists the stack;
// and the map follows the list's text cursor to the spawn of its line, choosing that
// line's map first.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>
#include <cstdint>

#include "core/spawns/editing_session.h"
#include "ui/map_frame.h"
#include "ui/server_lists.h"
#include "ui/spawn_overlay.h"
#include "ui/toolkit/dialogs.h"

namespace kestrune {

class SpawnsOnMap : public QObject {
    Q_OBJECT

public:
    SpawnsOnMap(SpawnOverlay& overlay, QPlainTextEdit& list, MapFrame& frame, ServerLists& lists,
                const EditingSession& session, Dialogs& dialogs, QObject* parent);

    // Puts the text cursor on the line and brings it into view in the list.
    void ShowLineInList(const QTextBlock& line);

    // The list holds another text: the map follows the cursor on its first line.
    void FollowNewText();

    // Shows all spawns, or only the chosen monster's when 只显示所选怪物 is on.
    void ShowChosenMonster();

private:
    void OnCellRightClicked(std::int32_t x, std::int32_t y, QPoint screenPosition);
    void OnCellDragged(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
    void OnListCursorMoved();

    SpawnOverlay& Overlay_;
    QPlainTextEdit& List_;
    MapFrame& Frame_;
    ServerLists& Lists_;
    const EditingSession& Session_;
    Dialogs& Dialogs_;
    int CursorLine_ = -1;  // the list line the text cursor was last seen on
};

}  // namespace kestrune
