// The list's spawns on the map: the map and the total follow the list, and spawns
// are deleted, moved and found from the map.
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/server/map_entry.h"
#include "core/spawns/spawn_lines.h"
#include "core/text/numbers.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

const std::vector<std::string> kSpawnMenu = {"删除此刷怪点", "在刷怪文件中显示此行"};
enum SpawnMenuItem : std::size_t { kDeleteSpawn, kShowLine };

}  // namespace

void MainWindow::OnSpawnsChanged() {
    // Before any map is shown, the status bar keeps its opening text.
    if (!Session_.State().CurrentMapEntry.empty()) {
        Session_.CountSpawns(Overlay_->Total());
        StatusBar_->SetPartText(3, Session_.TotalText());
    }
    MapCanvas_->UpdateCells(Overlay_->TakeChangedArea(), SpawnOverlay::kCaptionReach);
}

void MainWindow::OnCanvasRightButton(std::int32_t x, std::int32_t y, QPoint screenPosition) {
    const QTextBlock line = Overlay_->SpawnAt(x, y);
    if (!line.isValid()) {
        return;
    }
    const std::optional<std::size_t> chosen =
        Dialogs_.ChooseFromMenu(kSpawnMenu, screenPosition.x(), screenPosition.y());
    if (chosen == kDeleteSpawn) {
        RemoveLine(line);
    } else if (chosen == kShowLine) {
        ShowLineInList(line);
    }
}

void MainWindow::OnSpawnDragged(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                std::int32_t toY) {
    const QTextBlock line = Overlay_->SpawnAt(fromX, fromY);
    const std::optional<SpawnMark>& mark = Overlay_->MarkOf(line);
    if (!mark) {
        return;
    }
    // The spawn goes as far as the pointer went; only x and y of its line change,
    // every other byte stays.
    const std::int32_t x = TruncateToInt32(double(mark->X) + toX - fromX);
    const std::int32_t y = TruncateToInt32(double(mark->Y) + toY - fromY);
    ReplaceLine(line, MoveSpawnLine(TextFromQt(line.text()), *mark, x, y));
}

void MainWindow::ShowLineInList(const QTextBlock& line) {
    QTextCursor cursor(line);
    SpawnList_->setTextCursor(cursor);
    SpawnList_->ensureCursorVisible();
    SpawnList_->setFocus();
}

void MainWindow::OnListCursorMoved() {
    const QTextBlock line = SpawnList_->textCursor().block();
    if (line.blockNumber() == CursorLine_) {
        return;
    }
    CursorLine_ = line.blockNumber();
    const std::optional<SpawnMark>& mark = Overlay_->MarkOf(line);
    if (mark && !SameMapName(mark->Map, Session_.State().CurrentMapName)) {
        ChooseMapOf(*mark);
    }
    Overlay_->SetCurrent(line);
    if (mark && SameMapName(mark->Map, Session_.State().CurrentMapName)) {
        ScrollToCell(mark->X, mark->Y);
    }
}

void MainWindow::ChooseMapOf(const SpawnMark& mark) {
    for (int row = 0; row < MapList_->count(); ++row) {
        const std::string item = TextFromQt(MapList_->item(row)->text());
        if (SameMapName(ParseMapEntry(item).MapName, mark.Map)) {
            MapList_->setCurrentRow(row);
            return;
        }
    }
}

void MainWindow::ScrollToCell(std::int32_t x, std::int32_t y) {
    // Only when the cell is out of sight, and then to the middle of the frame.
    const QPoint pixel = MapCanvas_->PixelOf(QPointF(x, y)).toPoint();
    const QRect seen(-MapCanvas_->x(), -MapCanvas_->y(), Viewport_->width(), Viewport_->height());
    if (seen.contains(pixel)) {
        return;
    }
    const auto middle = [](QScrollBar& bar, int at, int extent) {
        bar.setValue(std::clamp(at - extent / 2, bar.minimum(), bar.maximum()));
    };
    middle(*HorizontalScroll_, pixel.x(), Viewport_->width());
    middle(*VerticalScroll_, pixel.y(), Viewport_->height());
}

void MainWindow::OnOnlyChosenMonsterToggled() {
    Overlay_->ShowOnlyMonster(OnlyChosenMonster_->isChecked()
                                  ? std::optional<std::string>(Session_.State().CurrentMonster)
                                  : std::nullopt);
}

}  // namespace kestrune
