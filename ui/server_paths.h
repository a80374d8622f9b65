// The three server paths under 信息配置: the MapInfo file, the monster export and
// the MAP folder, each with its picker. They are read from the settings file and
// stored there as they are chosen.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <string>
#include <string_view>

#include "ui/toolkit/dialogs.h"

namespace kestrune {

class ServerPathFields : public QObject {
    Q_OBJECT

public:
    // Places the paths and their pickers in the group where the layout puts them.
    ServerPathFields(QGroupBox& group, Dialogs& dialogs);

    // Reads the three paths from the settings file into their fields.
    void Load();
    // True while none of the three paths is known, as at the first start.
    bool AllEmpty() const;

    // Asks for the server's folder, the one that holds Envir and Map or Envir itself,
    // and takes the three paths from what it holds; ServerFolderRead says what it
    // found and what it did not.
    void ChooseServerFolder();

    std::string MapInfoFile() const;
    std::string MonsterFile() const;
    std::string MapFolder() const;

signals:
    // The list files may have changed: the lists are due to be read again.
    void ListFilesChanged();
    void MapFolderChanged();
    // A chosen path could not be stored, and holds for this run only.
    void SettingNotStored(const QString& message);
    void ServerFolderRead(const QString& message);

private:
    void BrowseListFile(QLineEdit& field, std::string_view key);
    void OnBrowseMapDir();
    bool StoreSetting(std::string_view key, std::string_view value);
    // Shows the path in its field and stores it; "" leaves both as they are.
    void UsePath(QLineEdit& field, std::string_view key, const std::string& path);

    Dialogs& Dialogs_;
    QLineEdit* MapInfoPath_ = nullptr;      // 编辑框1
    QLineEdit* MonsterFilePath_ = nullptr;  // 编辑框2
    QLineEdit* MapFolderPath_ = nullptr;    // 编辑框3
};

}  // namespace kestrune
