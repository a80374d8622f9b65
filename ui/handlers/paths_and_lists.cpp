#include "ui/handlers/paths_and_lists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/lists.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/text.h"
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

void BrowseListFile(MainWindow& window, QLineEdit& field, std::string_view key) {
    const std::optional<std::string> chosen = window.dialogs.ShowFileDialog(
        {ProgramFolder(), FileDialogType::Open, std::string(kTextFileFilter)});
    if (chosen) {
        SetEditText(field, *chosen);
        WriteSetting(key, EditText(field));
    }
    LoadSettingsAndLists(window);
}

}  // namespace

void LoadSettingsAndLists(MainWindow& window) {
    SetEditText(*window.编辑框1, ReadSetting(kMapInfoFileKey));
    SetEditText(*window.编辑框2, ReadSetting(kDbFileKey));
    SetEditText(*window.编辑框3, ReadSetting(kMapDirKey));
    FillList(*window.列表框2, ReadMapListItems(EditText(*window.编辑框1)));
    FillList(*window.列表框1, ReadMonsterNames(EditText(*window.编辑框2)));
    OnMonsterSelected(window);
}

void OnMonsterSelected(MainWindow& window) {
    window.state.CurrentMonster = ItemText(*window.列表框1);
}

void OnBrowseMapInfo(MainWindow& window) {
    BrowseListFile(window, *window.编辑框1, kMapInfoFileKey);
}

void OnBrowseDbFile(MainWindow& window) {
    BrowseListFile(window, *window.编辑框2, kDbFileKey);
}

void OnBrowseMapDir(MainWindow& window) {
    std::string folder = window.dialogs.BrowseForFolder(kMapFolderPrompt);
    if (!folder.empty()) {
        if (RightOfText(folder, 1) != std::string(1, kPathSeparator)) {
            folder += kPathSeparator;
        }
        SetEditText(*window.编辑框3, folder);
    }
    // Also when cancelled: a path typed into the field is stored this way.
    WriteSetting(kMapDirKey, EditText(*window.编辑框3));
}

}  // namespace kestrune
