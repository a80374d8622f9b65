// The map view: showing the chosen map, scrolling it, and the pointer position.
#include <optional>
#include <string>

#include "core/map_entry.h"
#include "core/map_grid.h"
#include "core/numbers.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/scroll_bar.h"

namespace kestrune {

void MainWindow::OnMapSelected() {
    const std::string item = ItemText(*MapList_);
    const MapEntry entry = ParseMapEntry(item);
    const std::optional<MapGrid> grid =
        LoadMapGrid(MapFilePath(EditText(*MapFolderPath_), entry.MapFile));
    if (!grid) {
        Session_.ShowNoMap();
        return;
    }

    MapCanvas_->SetSize(grid->Width, grid->Height);
    MapCanvas_->SetPicture(grid->BmpBytes());
    SetScrollMaximum(*VerticalScroll_,
                     TruncateToInt32(double(MapCanvas_->height()) - double(Viewport_->height())));
    SetScrollMaximum(*HorizontalScroll_,
                     TruncateToInt32(double(MapCanvas_->width()) - double(Viewport_->width())));

    Session_.ShowMap(item, entry);
    Overlay_->ShowMap(entry.MapName);
    setWindowTitle(QtText("刷怪配置       " + item + "       (" +
                          NumberToText(MapCanvas_->width()) + ":" +
                          NumberToText(MapCanvas_->height()) + ")"));
    StatusBar_->SetPartText(3, Session_.TotalText());
}

void MainWindow::OnVScroll() {
    MapCanvas_->move(MapCanvas_->x(), TruncateToInt32(-double(VerticalScroll_->value())));
}

void MainWindow::OnHScroll() {
    MapCanvas_->move(TruncateToInt32(-double(HorizontalScroll_->value())), MapCanvas_->y());
}

void MainWindow::OnCanvasMouseMove(std::int32_t x, std::int32_t y) {
    PointerLabel_->setText(QtText(NumberToText(x) + " " + NumberToText(y)));
    Overlay_->SetHovered(Overlay_->SpawnAt(x, y));
}

}  // namespace kestrune
