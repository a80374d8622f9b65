// The map view: showing the chosen map with the server's walls, scrolling it, and the
// pointer position.
#include <optional>
#include <string>

#include "core/map/map_grid.h"
#include "core/map/map_records.h"
#include "core/map/map_walls.h"
#include "core/server/map_entry.h"
#include "core/text/numbers.h"
#include "render/server_walls_layer.h"
#include "ui/main_window.h"
#include "ui/map_refusal_text.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/scroll_bar.h"

namespace kestrune {

void MainWindow::OnMapSelected() {
    const std::string item = ItemText(*MapList_);
    const MapEntry entry = ParseMapEntry(item);
    // One read of the file gives the picture and the server's walls.
    MapWithWalls map = LoadMapWithWalls(MapFilePath(EditText(*MapFolderPath_), entry.MapFile));
    const MapLoadResult& loaded = map.Load;
    if (!loaded.Grid) {
        // No picture of another map under this item's name: the canvas says why, and
        // no click places a spawn until a map is shown.
        Session_.ShowNoMap();
        MapCanvas_->ShowRefusal(QtText(MapRefusalText(loaded)), Viewport_->size());
        return;
    }

    const MapGrid& grid = *loaded.Grid;
    MapCanvas_->SetSize(grid.Width, grid.Height);
    MapCanvas_->SetPicture(grid.Picture);
    MapCanvas_->SetShadeLayer(map.Walls ? ServerWallsLayer(*map.Walls) : QImage());
    Session_.ShowMap(item, entry);
    UpdateScrollRanges();
    KeepSmallMapInCorner();
    Overlay_->ShowMap(entry.MapName);
    // The size in cells, at any zoom.
    const QSize cells = MapCanvas_->MapSize();
    setWindowTitle(QtText("刷怪配置       " + item + "       (" + NumberToText(cells.width()) +
                          ":" + NumberToText(cells.height()) + ")"));
    StatusBar_->SetPartText(3, Session_.TotalText());
    ShowZoom();
}

void MainWindow::UpdateScrollRanges() {
    // Before any map is shown, the bars keep the maxima they opened with.
    if (Session_.State().CurrentMapEntry.empty()) {
        return;
    }
    SetScrollMaximum(*VerticalScroll_,
                     TruncateToInt32(double(MapCanvas_->height()) - double(Viewport_->height())));
    SetScrollMaximum(*HorizontalScroll_,
                     TruncateToInt32(double(MapCanvas_->width()) - double(Viewport_->width())));
}

void MainWindow::OnServerWallsToggled() {
    const bool shown = ServerWalls_->isChecked();
    MapCanvas_->ShowShadeLayer(shown);
    Overlay_->ShowServerSquares(shown);
}

void MainWindow::OnVScroll() {
    MapCanvas_->move(MapCanvas_->x(), TruncateToInt32(-double(VerticalScroll_->value())));
    KeepSmallMapInCorner();
}

void MainWindow::OnHScroll() {
    MapCanvas_->move(TruncateToInt32(-double(HorizontalScroll_->value())), MapCanvas_->y());
    KeepSmallMapInCorner();
}

void MainWindow::OnCanvasMouseMove(std::int32_t x, std::int32_t y) {
    PointerLabel_->setText(QtText(NumberToText(x) + " " + NumberToText(y)));
    Overlay_->HoverAt(x, y);
}

}  // namespace kestrune
