#include "ui/handlers/map_view.h"

#include <optional>
#include <string>

#include "core/composer.h"
#include "core/map_entry.h"
#include "core/map_grid.h"
#include "core/numbers.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/scroll_bar.h"

namespace kestrune {

void OnMapSelected(MainWindow& window) {
    EditorState& state = window.state;
    const MapEntry entry = ParseMapEntry(ItemText(*window.列表框2));
    state.CurrentMapFile = entry.MapFile;
    state.CurrentMapName = entry.MapName;
    const std::optional<MapGrid> grid =
        LoadMapGrid(MapFilePath(EditText(*window.编辑框3), state.CurrentMapFile));
    if (!grid) {
        // Nothing on screen changes, so no click may place a spawn on the old picture
        // under the new map's names: no map is chosen until one is shown.
        state.CurrentMapFile.clear();
        state.CurrentMapName.clear();
        return;
    }

    Canvas& canvas = *window.画板1;
    canvas.SetSize(grid->Width, grid->Height);
    canvas.SetPicture(grid->BmpBytes);

    const QFrame& frame = *window.外形框1;
    SetScrollMaximum(*window.纵向滚动条1,
                     TruncateToInt32(double(canvas.height()) - double(frame.height())));
    SetScrollMaximum(*window.横向滚动条1,
                     TruncateToInt32(double(canvas.width()) - double(frame.width())));

    state.CurrentMapEntry = ItemText(*window.列表框2);
    window.setWindowTitle(QtText("刷怪配置       " + state.CurrentMapEntry + "       (" +
                                 NumberToText(canvas.width()) + ":" +
                                 NumberToText(canvas.height()) + ")"));
    state.SpawnTotal = 0;
    window.状态条1->SetPartText(3, ComposeTotalText(state));
}

void OnVScroll(MainWindow& window) {
    Canvas& canvas = *window.画板1;
    canvas.move(canvas.x(), TruncateToInt32(-double(window.纵向滚动条1->value())));
}

void OnHScroll(MainWindow& window) {
    Canvas& canvas = *window.画板1;
    canvas.move(TruncateToInt32(-double(window.横向滚动条1->value())), canvas.y());
}

void OnCanvasMouseMove(MainWindow& window, std::int32_t x, std::int32_t y, int /*keyState*/) {
    window.标签7->setText(QtText(NumberToText(x) + " " + NumberToText(y)));
}

}  // namespace kestrune
