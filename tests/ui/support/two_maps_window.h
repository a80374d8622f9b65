// A window over two all-passable maps, "[N 北原]" (200 × 150 cells) and "[K 南谷]"
// (60 × 40), and the monsters "M" and "G", as it opens.
#pragma once

#include <string_view>

#include "tests/ui/support/window_fixture.h"

namespace kestrune::testing {

struct TwoMapsWindow : WindowFixture {
    enum Row { kNorth, kSouth };

    TwoMapsWindow();

    // Shows the map item "[N 北原]" and chooses the monster "M".
    MainWindow& Ready();
};

}  // namespace kestrune::testing
