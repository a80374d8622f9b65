/*
 * Connects the map frame's events to the spawn overlay and the list. A right click builds a menu
 * over the cell's stack, a drag rewrites the dragged spawn's line, pointer moves set the hover,
 * and moves of the list's text cursor choose and scroll to that line's spawn. CursorLine_ is the
 * one piece of state kept here: it lets cursor moves within one line pass without effect.
 */
#include "ui/spawns_on_map.h"

#include <QTextCursor>
#include <optional>
#include <string>
#include <vector>

#include "core/spawns/spawn_lines.h"
#include "core/spawns/spawn_marks.h"
#include "core/text/numbers.h"
#include "ui/spawn_naming.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// Each spawn of the cell's stack has these items, in this order, named after it.
const std::vector<std::string> kSpawnActions = {"删除 ", "在刷怪文件中显示 ", "选择 "};
// Each value is the position of its item in kSpawnActions, so the two must keep the same order and
// count.
enum SpawnAction : std::size_t { kDeleteSpawn, kShowLine, kSelectSpawn };

}  // namespace

SpawnsOnMap::SpawnsOnMap(SpawnOverlay& overlay, QPlainTextEdit& list, MapFrame& frame,
                         ServerLists& lists, const EditingSession& session, Dialogs& dialogs,
                         QObject* parent)
    : QObject(parent),
      Overlay_(overlay),
      List_(list),
      Frame_(frame),
      Lists_(lists),
      Session_(session),
      Dialogs_(dialogs) {
    // The overlay draws inside the frame's own painting, with only the visible cells passed in.
    frame.AddOverlayPainter(
        [this](QPainter& painter, const QRect& visible) { Overlay_.Paint(painter, visible); });
    connect(&frame, &MapFrame::CellRightClicked, this, &SpawnsOnMap::OnCellRightClicked);
    frame.AddCellHint([this](QPoint cell) {
        return QtText(StackHint(Overlay_.StackAt(cell.x(), cell.y()), Frame_.ShownWalls().get()));
    });
    connect(&frame, &MapFrame::CellDragged, this, &SpawnsOnMap::OnCellDragged);
    connect(&frame, &MapFrame::PointerMoved, this,
            [this](int x, int y) { Overlay_.HoverAt(x, y); });
    connect(&frame, &MapFrame::OnlyChosenMonsterToggled, this, &SpawnsOnMap::ShowChosenMonster);
    connect(&frame, &MapFrame::ServerWallsToggled, &overlay, &SpawnOverlay::ShowServerSquares);
    // The toggle signal fires only when the setting changes, so the overlay is given the frame's
    // present setting once here.
    overlay.ShowServerSquares(frame.ServerWallsShown());
    // Only the cells the overlay reports as changed are repainted, widened by the caption reach so
    // that captions drawn past a square's cells are redrawn too.
    connect(&overlay, &SpawnOverlay::Changed, this, [this] {
        Frame_.RepaintCells(Overlay_.TakeChangedArea(), SpawnOverlay::kCaptionReach);
    });
    connect(&list, &QPlainTextEdit::cursorPositionChanged, this, &SpawnsOnMap::OnListCursorMoved);
}

// The menu holds every action for every spawn of the stack. With n spawns there are 3n items,
// grouped by spawn.
void SpawnsOnMap::OnCellRightClicked(std::int32_t x, std::int32_t y, QPoint screenPosition) {
    const std::vector<QTextBlock> stack = Overlay_.StackAt(x, y);
    std::vector<std::string> items;
    for (const QTextBlock& line : stack) {
        for (const std::string& action : kSpawnActions) {
            items.push_back(action + SpawnName(line));
        }
    }
    // An empty stack means no spawn lies on the cell, so no menu is shown.
    if (items.empty()) {
        return;
    }
    const std::optional<std::size_t> chosen =
        Dialogs_.ChooseFromMenu(items, screenPosition.x(), screenPosition.y());
    if (!chosen) {
        return;
    }
    // Dividing by the action count gives the spawn and the remainder gives the action. With two
    // spawns and item 4 chosen, 4 / 3 = 1 picks the second spawn and 4 % 3 = 1 picks kShowLine.
    const QTextBlock& line = stack[*chosen / kSpawnActions.size()];
    switch (*chosen % kSpawnActions.size()) {
        case kDeleteSpawn:
            RemoveLine(line);
            break;
        case kShowLine:
            ShowLineInList(line);
            break;
        default:
            // This is kSelectSpawn. The chosen spawn replaces the whole selection.
            Overlay_.Select({line}, false);
    }
}

void SpawnsOnMap::OnCellDragged(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                std::int32_t toY) {
    const QTextBlock line = Overlay_.SpawnAt(fromX, fromY);
    const std::optional<SpawnMark>& mark = Overlay_.MarkOf(line);
    // If no spawn lies under the drag's start, SpawnAt gives an invalid block and MarkOf gives
    // nothing, so the drag does nothing.
    if (!mark) {
        return;
    }
    // The spawn goes as far as the pointer went; only x and y of its line change,
    // every other byte stays.
    const std::int32_t x = TruncateToInt32(double(mark->X) + toX - fromX);
    // The sum is taken in double, so the int32 position and offsets cannot overflow before
    // TruncateToInt32 brings the result back. A spawn at x 100 dragged from cell 50 to cell 53
    // moves to 103.
    const std::int32_t y = TruncateToInt32(double(mark->Y) + toY - fromY);
    ReplaceLine(line, MoveSpawnLine(TextFromQt(line.text()), *mark, x, y));
}

void SpawnsOnMap::ShowLineInList(const QTextBlock& line) {
    QTextCursor cursor(line);
    List_.setTextCursor(cursor);
    List_.ensureCursorVisible();
    List_.setFocus();
}

// Resetting to -1 makes the next check treat the cursor as moved, even when the new text leaves it
// on the same line number.
void SpawnsOnMap::FollowNewText() {
    CursorLine_ = -1;
    OnListCursorMoved();
}

void SpawnsOnMap::OnListCursorMoved() {
    const QTextBlock line = List_.textCursor().block();
    // Moves within one line change nothing on the map.
    if (line.blockNumber() == CursorLine_) {
        return;
    }
    CursorLine_ = line.blockNumber();
    const std::optional<SpawnMark>& mark = Overlay_.MarkOf(line);
    if (mark && !SameMapName(mark->Map, Session_.State().CurrentMapName)) {
        // A spawn on another map makes that map the shown one first.
        Lists_.ChooseMapNamed(mark->Map);
    }
    Overlay_.SetCurrent(line);
    // The map name is read again after the switch, so the frame scrolls only if the spawn's map is
    // now the one shown.
    if (mark && SameMapName(mark->Map, Session_.State().CurrentMapName)) {
        Frame_.ScrollToCell(mark->X, mark->Y);
    }
}

void SpawnsOnMap::ShowChosenMonster() {
    // std::nullopt lifts the monster filter, so every spawn is painted.
    Overlay_.ShowOnlyMonster(Frame_.OnlyChosenMonster()
                                 ? std::optional<std::string>(Session_.State().CurrentMonster)
                                 : std::nullopt);
}

}  // namespace kestrune
