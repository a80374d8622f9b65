// Scroll bars whose maximum may be set below their minimum.
#pragma once

#include <QScrollBar>

namespace kestrune {

// Sets the maximum position. A maximum below the minimum keeps the bar at its
// minimum with nothing to scroll (Qt would lower the minimum and move the position
// with it). Setting a maximum never reports a change of position: the canvas
// moves only when the user moves a bar.
void SetScrollMaximum(QScrollBar& bar, int maximum);

}  // namespace kestrune
