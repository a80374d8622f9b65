#include "ui/handlers/placement.h"

#include "ui/main_window.h"

namespace kestrune {

void OnCanvasMouseDown(MainWindow& /*window*/, std::int32_t /*x*/, std::int32_t /*y*/,
                       int /*keyState*/) {}

void OnDrawArea(MainWindow& /*window*/) {}

void OnCornerSpin(MainWindow& /*window*/, NumberField& /*field*/, int /*step*/) {}

void DrawRangeSquare(MainWindow& /*window*/, double /*cx*/, double /*cy*/) {}

std::string MarkerCaption(const MainWindow& /*window*/) {
    return {};
}

}  // namespace kestrune
