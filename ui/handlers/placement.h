// Placing spawns with the mouse, and the area tool's range squares.
#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

class MainWindow;
class NumberField;

void OnCanvasMouseDown(MainWindow& window, std::int32_t x, std::int32_t y, int keyState);
void OnDrawArea(MainWindow& window);
void OnCornerSpin(MainWindow& window, NumberField& field, int step);

void DrawRangeSquare(MainWindow& window, double cx, double cy);
std::string MarkerCaption(const MainWindow& window);

}  // namespace kestrune
