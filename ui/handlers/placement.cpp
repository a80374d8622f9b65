// Placing spawns with the mouse, and the area tool's range squares.
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {

namespace {

constexpr std::string_view kCounterWord = "只";

// The area tool's coordinates step within these bounds.
constexpr double kLowestCorner = 0;
constexpr double kHighestCorner = 2000;

}  // namespace

void MainWindow::OnCanvasMouseDown(std::int32_t x, std::int32_t y) {
    // A header line is due on the first click on a map item, even one that places nothing.
    const std::string header = Session_.TakeHeaderLine();
    if (!header.empty()) {
        AppendText(*SpawnList_, header);
    }
    if (!Session_.CanPlaceSpawn()) {
        return;
    }
    const std::string count = EditText(*CountField_);
    const std::string line =
        Session_.PlaceSpawn(x, y, EditText(*RangeField_), count, EditText(*TimeField_));
    DrawRangeSquare(x, y);
    MapCanvas_->WriteTextAt(x - 10, y - 10, MarkerCaption());
    AppendText(*SpawnList_, line);
    StatusBar_->SetPartText(3, Session_.TotalText());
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
    const double reach = TextToNumber(EditText(*RangeField_)) * 2;
    // Corners go as computed: swapped for a negative range, outside the canvas near its edges.
    MapCanvas_->DrawRectangle(TruncateToInt32(cx - reach), TruncateToInt32(cy - reach),
                              TruncateToInt32(cx + reach), TruncateToInt32(cy + reach));
}

std::string MainWindow::MarkerCaption() const {
    return Session_.State().CurrentMonster + "\r\n" + EditText(*CountField_) +
           std::string(kCounterWord);
}

}  // namespace kestrune
