/*
 * Clamping stops Qt from lowering the minimum to match the maximum.
 */
#include "ui/toolkit/scroll_bar.h"

#include <algorithm>

namespace kestrune {

void SetScrollMaximum(QScrollBar& bar, int maximum) {
    bar.setMaximum(std::max(maximum, bar.minimum()));
}

}  // namespace kestrune
