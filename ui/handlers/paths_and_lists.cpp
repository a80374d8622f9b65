// The three server paths and the two lists: filled from the settings file and the
// server's list files, and changed with the path pickers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/settings.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/server/lists.h"
#include "core/text/text.h"
#include "ui/main_window.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"

namespace kestrune {

namespace {

constexpr std::string_view kMapFolderPrompt =
    "请选择服务器端MAP文件夹\r\nMAP文件夹位于服务器端MIR200文件夹内";

// A list is refilled only when its file was opened; otherwise it keeps its items
// and its selection.
void FillList(QListWidget& list, const std::optional<std::vector<std::string>>& items) {
    if (!items) {
        return;
    }
    ClearItems(list);
    for (const std::string& item : *items) {
        AddItem(list, item);
    }
}

}  // namespace

void MainWindow::LoadSettingsAndLists() {
    SetEditText(*MapInfoPath_, ReadSetting(kMapInfoFileKey));
    SetEditText(*MonsterFilePath_, ReadSetting(kDbFileKey));
    SetEditText(*MapFolderPath_, ReadSetting(kMapDirKey));
    LoadLists();
}

void MainWindow::LoadLists() {
    FillList(*MapList_, ReadMapListItems(EditText(*MapInfoPath_)));
    FillList(*MonsterList_, ReadMonsterNames(EditText(*MonsterFilePath_)));
    FilterList(*MapList_, *MapFilter_);
    FilterList(*MonsterList_, *MonsterFilter_);
    OnMonsterSelected();
    UpdateCheckedServer();
}

void MainWindow::OnMonsterSelected() {
    Session_.ChooseMonster(ItemText(*MonsterList_));
    OnOnlyChosenMonsterToggled();
}

void MainWindow::OnBrowseMapInfo() {
    BrowseListFile(*MapInfoPath_, kMapInfoFileKey);
}

void MainWindow::OnBrowseDbFile() {
    BrowseListFile(*MonsterFilePath_, kDbFileKey);
}

void MainWindow::BrowseListFile(QLineEdit& field, std::string_view key) {
    const std::optional<std::string> chosen = Dialogs_.ShowFileDialog(
        {ProgramFolder(), FileDialogType::Open, std::string(kTextFileFilter)});
    if (chosen) {
        SetEditText(field, *chosen);
        if (!StoreSetting(key, *chosen)) {
            // Read back, the settings would undo the choice: it holds for this run.
            LoadLists();
            return;
        }
    }
    LoadSettingsAndLists();
}

void MainWindow::OnBrowseMapDir() {
    std::string folder = Dialogs_.BrowseForFolder(kMapFolderPrompt);
    if (!folder.empty()) {
        if (RightOfText(folder, 1) != std::string(1, kPathSeparator)) {
            folder += kPathSeparator;
        }
        SetEditText(*MapFolderPath_, folder);
    }
    // Also when cancelled: a path typed into the field is stored this way.
    StoreSetting(kMapDirKey, EditText(*MapFolderPath_));
}

bool MainWindow::StoreSetting(std::string_view key, std::string_view value) {
    if (WriteSetting(key, value)) {
        return true;
    }
    StatusBar_->SetPartText(
        kTotalPart, "设置无法保存到 " + SettingsFilePath() + "，所选路径只在本次运行中有效");
    return false;
}

}  // namespace kestrune
