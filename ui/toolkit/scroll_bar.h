// Scroll bars whose maximum may be set below their minimum.
#pragma once

#include <QScrollBar>

namespace kestrune {

// Sets the maximum position. A maximum below the minimum keeps the bar at its
// minimum with nothing to scroll (Qt would lower the minimum and move the position
// with it, reporting a change). A position beyond the new maximum is pulled back
// and reported, so the canvas follows its bar and stays reachable.
void SetScrollMaximum(QScrollBar& bar, int maximum);

}  // namespace kestrune
