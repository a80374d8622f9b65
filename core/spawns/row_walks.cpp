/*
 * Works out where a monster drawn on a wall ends up by reusing the outcome of the wall Step
 * columns to its right, so each row is walked only once, from right to left.
 */
#include "spawns/row_walks.h"

namespace kestrune {

Outcome LookEarlier(Outcome later) {
    if (later == kNeverPlaced) {
        return kNeverPlaced;
    }
    // A redraw needs a look after it, so a redrawn outcome may be at most look kLastLook - 1.
    const int lastLook = Placed(later) ? kLastLook : kLastLook - 1;
    return LookOf(later) + 1 <= lastLook ? static_cast<Outcome>(later + 1) : kNeverPlaced;
}

void RowWalks::Load(std::int32_t y, std::int32_t first, std::int32_t last) {
    Y_ = y;
    First_ = first;
    Last_ = last;
    Row_.Load(Walls_, y, first, last);
    Outcomes_.resize(static_cast<std::size_t>(last - first + 1));
}

Outcome RowWalks::WallOutcome(std::int32_t x) const {
    if (x >= Rule_.ShiftLimit()) {
        return kDrawnAfter;
    }
    const std::int32_t next = x + Rule_.Step;
    if (next > Last_) {
        return WalkRight(x);
    }
    // An open cell Step columns to the right places the monster at look 1, since LookEarlier(0) is
    // 1.
    return LookEarlier(Row_.IsWall(next) ? Outcomes_[static_cast<std::size_t>(next - First_)] : 0);
}

Outcome RowWalks::WalkRight(std::int32_t x) const {
    for (int look = 1; look < kPlacementChecks; ++look) {
        x += Rule_.Step;
        if (!Walls_.IsWall(x, Y_)) {
            return static_cast<Outcome>(look);
        }
        if (x >= Rule_.ShiftLimit()) {
            return look < kLastLook ? static_cast<Outcome>(kDrawnAfter + look) : kNeverPlaced;
        }
    }
    return kNeverPlaced;
}

}  // namespace kestrune
