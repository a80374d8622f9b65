// Clearing and saving the whole spawn list.
#pragma once

namespace kestrune {

class MainWindow;

void OnClearSpawnFile(MainWindow& window);
void OnSaveSpawnFile(MainWindow& window);

}  // namespace kestrune
