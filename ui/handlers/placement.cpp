#include "ui/handlers/placement.h"

#include <string_view>

#include "core/composer.h"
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

void OnCanvasMouseDown(MainWindow& window, std::int32_t x, std::int32_t y, int /*keyState*/) {
    EditorState& state = window.state;
    // A header line is due on the first click on a map item, even one that places nothing.
    const std::string header = TakeHeaderLine(state);
    if (!header.empty()) {
        AppendText(*window.编辑框7, header);
    }
    if (!CanPlaceSpawn(state)) {
        return;
    }
    AddToSpawnTotal(state, EditText(*window.编辑框5));
    DrawRangeSquare(window, x, y);
    window.画板1->WriteTextAt(x - 10, y - 10, MarkerCaption(window));
    AppendText(*window.编辑框7,
               ComposeSpawnLine(state, x, y, EditText(*window.编辑框4), EditText(*window.编辑框5),
                                EditText(*window.编辑框6)));
    window.状态条1->SetPartText(3, ComposeTotalText(state));
}

void OnDrawArea(MainWindow& window) {
    DrawRangeSquare(window, TextToNumber(EditText(*window.编辑框8)),
                    TextToNumber(EditText(*window.编辑框9)));
    DrawRangeSquare(window, TextToNumber(EditText(*window.编辑框10)),
                    TextToNumber(EditText(*window.编辑框11)));
}

void OnCornerSpin(MainWindow& /*window*/, NumberField& field, int step) {
    // The bounds hold for the value before the step, so a fraction may pass them.
    const double value = TextToNumber(EditText(field));
    if (step == 1 && IsBelow(value, kHighestCorner)) {
        SetEditText(field, NumberToText(value + 1));
    }
    if (step == -1 && IsAbove(value, kLowestCorner)) {
        SetEditText(field, NumberToText(value - 1));
    }
}

void DrawRangeSquare(MainWindow& window, double cx, double cy) {
    const double reach = TextToNumber(EditText(*window.编辑框4)) * 2;
    // Corners go as computed: swapped for a negative range, outside the canvas near its edges.
    window.画板1->DrawRectangle(TruncateToInt32(cx - reach), TruncateToInt32(cy - reach),
                                TruncateToInt32(cx + reach), TruncateToInt32(cy + reach));
}

std::string MarkerCaption(const MainWindow& window) {
    return window.state.CurrentMonster + "\r\n" + EditText(*window.编辑框5) +
           std::string(kCounterWord);
}

}  // namespace kestrune
