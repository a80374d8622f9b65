// Clearing and saving the whole spawn list.
#pragma once

namespace kestrune {

class MainWindow;
class FileWriteSteps;

void OnClearSpawnFile(MainWindow& window);

// Saves to the file chosen in the save dialog, on the disk.
void OnSaveSpawnFile(MainWindow& window);
// The same through the given file-system steps; tests pass steps that fail.
void OnSaveSpawnFile(MainWindow& window, FileWriteSteps& steps);

}  // namespace kestrune
