#include "ui/handlers/spawn_list.h"

#include "ui/main_window.h"

namespace kestrune {

void OnClearSpawnFile(MainWindow& /*window*/) {}

void OnSaveSpawnFile(MainWindow& /*window*/) {}

}  // namespace kestrune
