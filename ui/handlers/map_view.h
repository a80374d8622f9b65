// The map view: showing the chosen map, scrolling it, and the pointer position.
#pragma once

#include <cstdint>

namespace kestrune {

class MainWindow;

void OnMapSelected(MainWindow& window);
void OnVScroll(MainWindow& window);
void OnHScroll(MainWindow& window);
void OnCanvasMouseMove(MainWindow& window, std::int32_t x, std::int32_t y, int keyState);

}  // namespace kestrune
