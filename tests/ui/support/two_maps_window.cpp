/*
 * Writes two maps, two GBK lists and the settings into the temporary folder before Open, so the
 * new window reads them as it is built.
 */
#include "tests/ui/support/two_maps_window.h"

#include <string>

#include "core/files/paths.h"

namespace kestrune::testing {

TwoMapsWindow::TwoMapsWindow() {
    WriteMap("N.MAP", 200, 150);
    WriteMap("K.MAP", 60, 40);
    WriteSettings(WriteGbkFile("MapInfo.txt", "[N 北原]\r\n[K 南谷]\r\n"),
                  WriteGbkFile("Monster.txt", "M;1\r\nG;2\r\n"),
                  Folder().Path() + std::string(1, kPathSeparator));
    Open();
}

MainWindow& TwoMapsWindow::Ready() {
    ChooseItem(Controls().MapList, kNorth);
    ChooseItem(Controls().MonsterList, 0);
    return Window();
}

}  // namespace kestrune::testing
