/*
 * Records each control's opening geometry and re-derives the control's geometry from it on every
 * resize, so the shifts do not add up over repeated resizes.
 */
#include "ui/window_layout.h"

namespace kestrune {

namespace {

int Part(Share share, int extra) {
    // With 100 extra pixels, Map gets 66 and Rest 34, so together they always add up to exactly
    // the whole extra.
    const int map = extra * 2 / 3;
    switch (share) {
        case Share::Map:
            return map;
        case Share::Rest:
            return extra - map;
        case Share::All:
            return extra;
        case Share::None:
            break;
    }
    return 0;
}

}  // namespace

void WindowLayout::Add(QWidget* control, Follow follow) {
    Entries_.push_back({control, control->geometry(), follow});
}

void WindowLayout::Apply(QSize extra) const {
    // A window smaller than its opening size counts as no extra, so controls keep their opening
    // geometry and never shrink.
    const int dw = std::max(extra.width(), 0);
    const int dh = std::max(extra.height(), 0);
    for (const Entry& entry : Entries_) {
        const QRect& opening = entry.Opening;
        entry.Control->setGeometry(opening.x() + Part(entry.How.Left, dw),
                                   opening.y() + Part(entry.How.Top, dh),
                                   opening.width() + Part(entry.How.Width, dw),
                                   opening.height() + Part(entry.How.Height, dh));
    }
}

}  // namespace kestrune
