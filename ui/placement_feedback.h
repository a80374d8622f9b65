// What the status bar says of a click on the map that places nothing (what is
// missing), and of a placed spawn that the checker then finds fault with (its
// problems), so that no click goes without a sign.
#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTextCursor>

#include "core/spawns/editing_session.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/status_bar.h"

namespace kestrune {

class PlacementFeedback : public QObject {
    Q_OBJECT

public:
    // The placed lines' problems come from `check`'s results as they arrive.
    PlacementFeedback(StatusBar& statusBar, const SpawnListCheck& check, QObject* parent);

    // A click placed nothing, for this reason.
    void Refused(ClickRefusal why);
    // A click placed the spawn of this line: its problems are told once it is checked.
    void Placed(const QTextBlock& line);

private:
    void OnChecked();

    StatusBar& StatusBar_;
    const SpawnListCheck& Check_;
    QTextCursor Placed_;  // the last placed line until its check came; null then
};

}  // namespace kestrune
