#include "ui/toolkit/scroll_bar.h"

#include <QSignalBlocker>
#include <algorithm>

namespace kestrune {

void SetScrollMaximum(QScrollBar& bar, int maximum) {
    const QSignalBlocker quiet(bar);
    bar.setMaximum(std::max(maximum, bar.minimum()));
}

}  // namespace kestrune
