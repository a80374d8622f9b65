#include "ui/handlers/spawn_list.h"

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

// Message box style: the OK button alone with a warning icon.
constexpr int kOkWarning = 48;
constexpr std::string_view kSaveFailedTitle = "保存失败";

std::string SaveFailedText(std::string_view path, std::string_view reason) {
    return "刷怪配置没有保存到文件：\r\n" + std::string(path) + "\r\n\r\n" + std::string(reason) +
           "\r\n\r\n刷怪记录仍在刷怪文件框中。";
}

}  // namespace

void OnClearSpawnFile(MainWindow& window) {
    if (window.dialogs.ShowMessage(kClearQuestion, kYesNoQuestion, kClearTitle) == kYesButton) {
        SetEditText(*window.编辑框7, "");
    }
}

void OnSaveSpawnFile(MainWindow& window) {
    DiskFileWriteSteps disk;
    OnSaveSpawnFile(window, disk);
}

void OnSaveSpawnFile(MainWindow& window, FileWriteSteps& steps) {
    const std::string bytes = TextToBytes(EditText(*window.编辑框7));
    // The dialog also serves the open pickers, so every save sets it up anew.
    const std::optional<std::string> path = window.dialogs.ShowFileDialog(
        {ProgramFolder(), FileDialogType::Save, std::string(kTextFileFilter)});
    if (!path) {
        return;
    }
    // The file is replaced whole or not at all; a failure must not pass for a save.
    const WriteOutcome outcome = WriteWholeFile(*path, bytes, steps);
    if (!outcome.Ok) {
        window.dialogs.ShowMessage(SaveFailedText(*path, outcome.Reason), kOkWarning,
                                   kSaveFailedTitle);
    }
}

}  // namespace kestrune
