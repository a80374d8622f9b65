// What the spawn overlay's source files share: the spawn kept with each line, and
// the cells of a spawn's square.
#pragma once

#include <QRect>
#include <QTextBlockUserData>
#include <algorithm>
#include <optional>

#include "core/spawns/spawn_marks.h"
#include "ui/spawn_overlay.h"

namespace kestrune {

// The spawn read from a line, kept with the line: the document deletes it with the
// line, and it then leaves the shown map.
struct SpawnOverlay::LineSpawn : QTextBlockUserData {
    SpawnOverlay* Owner = nullptr;
    std::optional<SpawnMark> Mark;

    ~LineSpawn() override {
        if (Owner != nullptr) {
            Owner->Forget(this);
        }
    }
};

// The cells a spawn's square covers, corners in order.
inline QRect SquareOf(const SpawnMark& mark) {
    const SquareCorners corners = RangeSquare(mark.X, mark.Y, mark.Range);
    return QRect(
        QPoint(std::min(corners.Left, corners.Right), std::min(corners.Top, corners.Bottom)),
        QPoint(std::max(corners.Left, corners.Right), std::max(corners.Top, corners.Bottom)));
}

}  // namespace kestrune
