// Clearing the whole spawn list.
#include <string_view>

#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {

namespace {

constexpr std::string_view kClearQuestion = "你真的要清除刷怪记录吗？";
constexpr std::string_view kClearTitle = "确认";

}  // namespace

void MainWindow::OnClearSpawnFile() {
    if (Dialogs_.ShowMessage(kClearQuestion, MessageStyle::YesNoQuestion, kClearTitle) ==
        MessageAnswer::Yes) {
        // Undoable, like every other change of the list; the map follows it.
        ReplaceAllText(*SpawnList_, "");
    }
}

}  // namespace kestrune
