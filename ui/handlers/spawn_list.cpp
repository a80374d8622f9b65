// Clearing and saving the whole spawn list.
#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"
#include "core/gbk.h"
#include "core/program_folder.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {

namespace {

constexpr std::string_view kClearQuestion = "你真的要清除刷怪记录吗？";
constexpr std::string_view kClearTitle = "确认";
constexpr std::string_view kSaveFailedTitle = "保存失败";

std::string SaveFailedText(std::string_view path, std::string_view reason) {
    return "刷怪配置没有保存到文件：\r\n" + std::string(path) + "\r\n\r\n" + std::string(reason) +
           "\r\n\r\n刷怪记录仍在刷怪文件框中。";
}

}  // namespace

void MainWindow::OnClearSpawnFile() {
    if (Dialogs_.ShowMessage(kClearQuestion, MessageStyle::YesNoQuestion, kClearTitle) ==
        MessageAnswer::Yes) {
        // Undoable, like every other change of the list; the map follows it.
        ReplaceAllText(*SpawnList_, "");
    }
}

void MainWindow::OnSaveSpawnFile() {
    const std::string bytes = TextToBytes(EditText(*SpawnList_));
    // The dialog also serves the open pickers, so every save sets it up anew.
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {ProgramFolder(), FileDialogType::Save, std::string(kTextFileFilter)});
    if (!path) {
        return;
    }
    // The file is replaced whole or not at all; a failure must not pass for a save.
    const WriteOutcome outcome = WriteWholeFile(*path, bytes, WriteSteps_);
    if (!outcome.Ok) {
        Dialogs_.ShowMessage(SaveFailedText(*path, outcome.Reason), MessageStyle::OkWarning,
                             kSaveFailedTitle);
    }
}

}  // namespace kestrune
