/*
 * Builds the group's three path fields with their browse buttons and keeps them in step with the
 * settings file. Load fills the fields from the settings; the pickers and ChooseServerFolder put a
 * chosen path in its field and store it through StoreSetting, which emits SettingNotStored when
 * the write fails. After a MapInfo or monster file is picked, and after a server folder is read,
 * ListFilesChanged tells that the lists are due to be read again. Every edit of the MAP folder
 * field, typed or set, is passed on as MapFolderChanged.
 */
#include "ui/server_paths.h"

#include <optional>
#include <vector>

#include "core/config/settings.h"
#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/server/monster_export.h"
#include "core/server/server_folders.h"
#include "core/text/text.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

constexpr std::string_view kMapFolderPrompt =
    "请选择服务器端MAP文件夹\r\nMAP文件夹位于服务器端MIR200文件夹内";
constexpr std::string_view kServerFolderPrompt =
    "请选择服务器文件夹\r\n即含有 Envir 和 Map 的文件夹（如 MIR200），或 Envir 文件夹本身";

// What the server folder gave: the paths found, and those it did not hold.
std::string ServerFolderReport(const std::vector<std::string>& missing) {
    if (missing.empty()) {
        return "已从服务器文件夹找到 MapInfo、怪物DB导出和 MAP文件夹";
    }
    // The names are joined with "、" before each but the first: {"MapInfo.txt", "MAP文件夹"} gives
    // "MapInfo.txt、MAP文件夹" inside the message.
    std::string names;
    for (const std::string& name : missing) {
        names += (names.empty() ? "" : "、") + name;
    }
    return "服务器文件夹里找不到 " + names + "，请用 … 按钮选择";
}

}  // namespace

ServerPathFields::ServerPathFields(QGroupBox& group, Dialogs& dialogs)
    : QObject(&group), Dialogs_(dialogs) {
    PlaceLabel(&group, names::kMapInfoLabel, "MapInfo：", 21, 23, 54, 12);
    MapInfoPath_ = Place(new QLineEdit(&group), names::kMapInfoPath, 75, 18, 134, 20);
    QPushButton* browseMapInfo = PlaceButton(&group, names::kBrowseMapInfo, "…", 210, 18, 18, 18);
    PlaceLabel(&group, names::kMonsterFileLabel, "怪物DB导出：", 4, 52, 66, 12);
    MonsterFilePath_ = Place(new QLineEdit(&group), names::kMonsterFilePath, 75, 48, 134, 20);
    QPushButton* browseMonsterFile =
        PlaceButton(&group, names::kBrowseMonsterFile, "…", 210, 48, 18, 18);
    PlaceLabel(&group, names::kMapFolderLabel, "MAP文件夹：", 9, 80, 61, 12);
    MapFolderPath_ = Place(new QLineEdit(&group), names::kMapFolderPath, 76, 75, 134, 20);
    QPushButton* browseMapFolder =
        PlaceButton(&group, names::kBrowseMapFolder, "…", 210, 75, 18, 18);
    // Each label is found again by the object name it was placed with, so the names given to
    // PlaceLabel and used here must match.
    for (const auto& [label, field] : {std::pair{names::kMapInfoLabel, MapInfoPath_},
                                       std::pair{names::kMonsterFileLabel, MonsterFilePath_},
                                       std::pair{names::kMapFolderLabel, MapFolderPath_}}) {
        KeepClear(*group.findChild<QLabel*>(QString::fromUtf8(label)), *field);
    }
    // The two list-file pickers share BrowseListFile and differ only in the field and the settings
    // key they write.
    connect(browseMapInfo, &QPushButton::clicked, this,
            [this] { BrowseListFile(*MapInfoPath_, kMapInfoFileKey); });
    connect(browseMonsterFile, &QPushButton::clicked, this,
            [this] { BrowseListFile(*MonsterFilePath_, kDbFileKey); });
    connect(browseMapFolder, &QPushButton::clicked, this, &ServerPathFields::OnBrowseMapDir);
    connect(MapFolderPath_, &QLineEdit::textChanged, this, &ServerPathFields::MapFolderChanged);
    // A long path shows its end, the file's name, and all of it as the tooltip.
    for (QLineEdit* field : {MapInfoPath_, MonsterFilePath_, MapFolderPath_}) {
        connect(field, &QLineEdit::textChanged, field, [field](const QString& path) {
            field->setToolTip(path);
            // Only a field without focus is scrolled to its end, so the cursor does not jump while
            // the user types.
            if (!field->hasFocus()) {
                field->setCursorPosition(int(path.size()));
            }
        });
    }
}

// Each call emits ListFilesChanged, whether or not a path changed, so the lists are read again
// after every load.
void ServerPathFields::Load() {
    SetEditText(*MapInfoPath_, ReadSetting(kMapInfoFileKey));
    SetEditText(*MonsterFilePath_, ReadSetting(kDbFileKey));
    SetEditText(*MapFolderPath_, ReadSetting(kMapDirKey));
    emit ListFilesChanged();
}

// Reads the fields, not the settings, so a path typed but not stored counts as known.
bool ServerPathFields::AllEmpty() const {
    return MapInfoFile().empty() && MonsterFile().empty() && MapFolder().empty();
}

void ServerPathFields::ChooseServerFolder() {
    const std::string folder = Dialogs_.BrowseForFolder(kServerFolderPrompt);
    if (folder.empty()) {
        return;
    }
    // Without any server paths no field changes, and the message names the folder.
    const std::optional<ServerPaths> server = FindServerPaths(folder);
    if (!server) {
        emit ServerFolderRead(
            QtText(folder + " 里既没有 Envir 文件夹，也没有 MapInfo.txt：请选择服务器文件夹"));
        return;
    }
    std::vector<std::string> missing;
    // A path found is shown and stored; a path not found adds its name to the report and leaves
    // its field as it was.
    const auto use = [&](QLineEdit& field, std::string_view key,
                         const std::optional<std::string>& path, const char* name) {
        if (path) {
            UsePath(field, key, *path);
        } else {
            missing.push_back(name);
        }
    };
    const auto found = [](bool there, const std::string& path) {
        return there ? std::optional<std::string>(path) : std::nullopt;
    };
    // The MapInfo path counts only when that file exists.
    use(*MapInfoPath_, kMapInfoFileKey, found(FileExists(server->MapInfo), server->MapInfo),
        "MapInfo.txt");
    use(*MonsterFilePath_, kDbFileKey, FindMonsterExport(folder, *server),
        "怪物DB导出（Monster.txt）");
    // The MAP folder is stored with a separator at its end, as OnBrowseMapDir stores a picked
    // folder.
    use(*MapFolderPath_, kMapDirKey, found(!server->Maps.empty(), server->Maps + kPathSeparator),
        "MAP文件夹");
    // Emitted even when only some paths were found, since any of them may have changed.
    emit ListFilesChanged();
    emit ServerFolderRead(QtText(ServerFolderReport(missing)));
}

// The field changes even when storing fails; StoreSetting then tells of it.
void ServerPathFields::UsePath(QLineEdit& field, std::string_view key, const std::string& path) {
    SetEditText(field, path);
    StoreSetting(key, path);
}

std::string ServerPathFields::MapInfoFile() const {
    return EditText(*MapInfoPath_);
}

std::string ServerPathFields::MonsterFile() const {
    return EditText(*MonsterFilePath_);
}

std::string ServerPathFields::MapFolder() const {
    return EditText(*MapFolderPath_);
}

// On a stored choice, and also on a cancelled dialog, Load reads all three fields back from the
// settings, so anything typed but not stored in them is replaced by the stored paths.
void ServerPathFields::BrowseListFile(QLineEdit& field, std::string_view key) {
    const std::optional<std::string> chosen = Dialogs_.ShowFileDialog(
        {ProgramFolder(), FileDialogType::Open, std::string(kTextFileFilter)});
    if (chosen) {
        SetEditText(field, *chosen);
        if (!StoreSetting(key, *chosen)) {
            // Read back, the settings would undo the choice: it holds for this run.
            emit ListFilesChanged();
            return;
        }
    }
    Load();
}

void ServerPathFields::OnBrowseMapDir() {
    std::string folder = Dialogs_.BrowseForFolder(kMapFolderPrompt);
    if (!folder.empty()) {
        // A picked folder that does not end with the separator gains one; one that does is kept as
        // it is.
        if (RightOfText(folder, 1) != std::string(1, kPathSeparator)) {
            folder += kPathSeparator;
        }
        SetEditText(*MapFolderPath_, folder);
    }
    // Also when cancelled: a path typed into the field is stored this way.
    StoreSetting(kMapDirKey, EditText(*MapFolderPath_));
}

// True when the settings file took the value; otherwise the field keeps the path for this run and
// the message names the settings file.
bool ServerPathFields::StoreSetting(std::string_view key, std::string_view value) {
    if (WriteSetting(key, value)) {
        return true;
    }
    emit SettingNotStored(
        QtText("设置无法保存到 " + SettingsFilePath() + "，所选路径只在本次运行中有效"));
    return false;
}

}  // namespace kestrune
