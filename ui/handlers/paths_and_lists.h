// The three server paths and the two lists: filled from the settings file and the
// server's list files, and changed with the path pickers.
#pragma once

namespace kestrune {

class MainWindow;

void LoadSettingsAndLists(MainWindow& window);
void OnMonsterSelected(MainWindow& window);
void OnBrowseMapInfo(MainWindow& window);
void OnBrowseDbFile(MainWindow& window);
void OnBrowseMapDir(MainWindow& window);

}  // namespace kestrune
