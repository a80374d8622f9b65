// Placing spawns with the mouse, and the area tool's range squares.
#include <string>

#include "core/spawns/spawn_marks.h"
#include "core/text/numbers.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {

namespace {

// The area tool's coordinates step within these bounds.
constexpr double kLowestCorner = 0;
constexpr double kHighestCorner = 2000;

}  // namespace

void MainWindow::OnCanvasMouseDown(std::int32_t x, std::int32_t y, Qt::KeyboardModifiers keys) {
    // A click with a modifier places nothing: Shift drags a spawn.
    if (keys != Qt::NoModifier) {
        return;
    }
    // A header line is due on the first click on a map item, even one that places nothing.
    std::string lines = Session_.TakeHeaderLine();
    if (Session_.CanPlaceSpawn()) {
        lines += Session_.PlaceSpawn(x, y, EditText(*RangeField_), EditText(*CountField_),
                                     EditText(*TimeField_));
    }
    if (lines.empty()) {
        return;
    }
    // A last line typed without a line break is not glued to the new ones.
    if (!EndsWithLineBreak(*SpawnList_)) {
        lines.insert(0, "\r\n");
    }
    // The header and the spawn line are one step to undo; the map follows the list.
    AppendText(*SpawnList_, lines);
}

void MainWindow::OnDrawArea() {
    DrawRangeSquare(TextToNumber(EditText(*Corner1X_)), TextToNumber(EditText(*Corner1Y_)));
    DrawRangeSquare(TextToNumber(EditText(*Corner2X_)), TextToNumber(EditText(*Corner2Y_)));
}

void MainWindow::OnCornerSpin(NumberField& field, int step) {
    // The bounds hold for the value before the step, so a fraction may pass them.
    const double value = TextToNumber(EditText(field));
    if (step == 1 && IsBelow(value, kHighestCorner)) {
        SetEditText(field, NumberToText(value + 1));
    }
    if (step == -1 && IsAbove(value, kLowestCorner)) {
        SetEditText(field, NumberToText(value - 1));
    }
}

void MainWindow::DrawRangeSquare(double cx, double cy) {
    // Corners go as computed: swapped for a negative range, outside the canvas near its edges.
    const SquareCorners square = RangeSquare(cx, cy, TextToNumber(EditText(*RangeField_)));
    MapCanvas_->DrawRectangle(square.Left, square.Top, square.Right, square.Bottom);
}

}  // namespace kestrune
