#include "core/config/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/user_config_folder.h"
#include "core/text/gbk.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using Names = std::vector<std::string>;

// A program folder and a user's configuration folder, both temporary.
struct SettingsFolders {
    TempFolder ProgramFolder;
    TempFolder UserFolder;
    ScopedProgramFolder Program{ProgramFolder.Path()};
    ScopedUserConfigFolder User{UserFolder.Path()};
};

// Sets an environment variable, or unsets it for nullptr, while the object lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : Name_(name) {
        if (const char* old = std::getenv(name)) {
            Old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(Old_ ? Old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value) {
#ifdef _WIN32
        // An empty value removes the variable on Windows.
        _putenv_s(Name_, value != nullptr ? value : "");
#else
        if (value != nullptr) {
            setenv(Name_, value, 1);
        } else {
            unsetenv(Name_);
        }
#endif
    }

    const char* Name_;
    std::optional<std::string> Old_;
};

TEST(Settings, AreEmptyOnAFirstRunAndReadingMakesNoFile) {
    SettingsFolders folders;
    for (const std::string_view key : {kMapInfoFileKey, kDbFileKey, kMapDirKey}) {
        EXPECT_EQ(ReadSetting(key), "") << key;
    }
    EXPECT_TRUE(folders.ProgramFolder.Names().empty());
    EXPECT_TRUE(folders.UserFolder.Names().empty());
}

TEST(Settings, AreStoredAsGbkInSectionServerOfTheFileBesideTheProgram) {
    SettingsFolders folders;
    EXPECT_TRUE(WriteSetting(kMapInfoFileKey, "D:\\MIR200\\Envir\\MapInfo.txt"));
    EXPECT_TRUE(WriteSetting(kDbFileKey, "D:\\怪物.txt"));
    EXPECT_TRUE(WriteSetting(kMapDirKey, "D:\\MIR200\\Map\\"));
    EXPECT_TRUE(WriteSetting(kMapDirKey, "E:\\Map\\"));
    EXPECT_EQ(ReadSetting(kMapInfoFileKey), "D:\\MIR200\\Envir\\MapInfo.txt");
    EXPECT_EQ(ReadSetting(kDbFileKey), "D:\\怪物.txt");
    EXPECT_EQ(ReadSetting(kMapDirKey), "E:\\Map\\");
    EXPECT_EQ(SettingsFilePath(), folders.ProgramFolder.File("刷怪工具.ini"));
    EXPECT_EQ(folders.ProgramFolder.Names(), Names{"刷怪工具.ini"});
    EXPECT_TRUE(folders.UserFolder.Names().empty());
    EXPECT_EQ(ReadBytes(SettingsFilePath()),
              "[Server]\r\nMapInfoFile=D:\\MIR200\\Envir\\MapInfo.txt\r\n"
              "DbFile=D:\\\xB9\xD6\xCE\xEF.txt\r\nMapDir=E:\\Map\\\r\n");
}

TEST(Settings, AFileBesideTheProgramWinsOverTheUsersOwn) {
    SettingsFolders folders;
    folders.ProgramFolder.Write("刷怪工具.ini", TextToBytes("[Server]\r\nDbFile=旁边\r\n"));
    folders.UserFolder.Write("刷怪工具.ini", TextToBytes("[Server]\r\nDbFile=用户\r\n"));
    EXPECT_EQ(ReadSetting(kDbFileKey), "旁边");
    EXPECT_TRUE(WriteSetting(kDbFileKey, "新"));
    EXPECT_EQ(ReadBytes(folders.UserFolder.File("刷怪工具.ini")),
              TextToBytes("[Server]\r\nDbFile=用户\r\n"));
}

// An installed program's folder that the user may not write in: here one that
// does not exist. The settings then go to the user's folder, made on the first write.
TEST(Settings, LiveInTheUsersFolderWhenTheProgramsFolderCannotBeWritten) {
    TempFolder root;
    const ScopedProgramFolder program(root.File("missing"));
    const ScopedUserConfigFolder user(root.File("config") + kPathSeparator + "Kestrune");
    EXPECT_EQ(ReadSetting(kMapDirKey), "");
    EXPECT_TRUE(WriteSetting(kMapDirKey, "/srv/Map/"));
    EXPECT_EQ(ReadSetting(kMapDirKey), "/srv/Map/");
    EXPECT_EQ(SettingsFilePath(), JoinPath(UserConfigFolder(), "刷怪工具.ini"));
    EXPECT_EQ(ReadBytes(SettingsFilePath()), "[Server]\r\nMapDir=/srv/Map/\r\n");
}

// Also for a user who may write the install's folder (root): the settings go to the
// user's folder, and the program's folder is only looked at.
TEST(Settings, OfAnInstalledProgramLiveInTheUsersFolder) {
    const std::optional<std::string> installed = InstalledProgramFolder();
    if (!installed) {
        GTEST_SKIP() << "no install folder on this system";
    }
    TempFolder userFolder;
    const ScopedProgramFolder program(*installed);
    const ScopedUserConfigFolder user(userFolder.Path());
    EXPECT_EQ(SettingsFilePath(), userFolder.File("刷怪工具.ini"));
    EXPECT_TRUE(WriteSetting(kMapDirKey, "/srv/Map/"));
    EXPECT_EQ(userFolder.Names(), Names{"刷怪工具.ini"});
    const ScopedProgramFolder withSeparator(*installed + kPathSeparator);
    EXPECT_EQ(SettingsFilePath(), userFolder.File("刷怪工具.ini"));
}

// On Windows the installer marks its folder: a marked program keeps its settings
// in the user's folder though it may write its own; an unmarked copy (from the
// zip) keeps them beside itself.
TEST(Settings, OfAProgramTheInstallerMarkedLiveInTheUsersFolder) {
#ifndef _WIN32
    GTEST_SKIP() << "the install folder is fixed when the program is built";
#endif
    TempFolder program;
    TempFolder user;
    const ScopedProgramFolder programThere(program.Path());
    const ScopedUserConfigFolder userThere(user.Path());
    EXPECT_EQ(SettingsFilePath(), program.File("刷怪工具.ini"));
    program.Write(std::string(kInstallMark), "");
    EXPECT_EQ(SettingsFilePath(), user.File("刷怪工具.ini"));
}

TEST(Settings, AWriteThatCannotBeStoredSaysSo) {
    TempFolder root;
    const std::string blocker = root.Write("file", "");
    const ScopedProgramFolder program(root.File("missing"));
    const ScopedUserConfigFolder user(blocker + kPathSeparator + "Kestrune");
    EXPECT_FALSE(WriteSetting(kMapDirKey, "/srv/Map/"));
    EXPECT_EQ(ReadSetting(kMapDirKey), "");
    EXPECT_EQ(root.Names(), Names{"file"});
}

// Windows keeps it in the roaming application data folder and knows no XDG
// variables; other systems follow the XDG base directories.
TEST(UserConfigFolder, FollowsThePlatformsFoldersUnlessChosen) {
    struct Case {
        const char* First;
        const char* Second;
        std::string_view Expected;
    };
#ifdef _WIN32
    const char* const variables[] = {"APPDATA", "XDG_CONFIG_HOME"};
    const Case cases[] = {
        {"C:\\Users\\gm\\AppData\\Roaming", "/xdg", "C:\\Users\\gm\\AppData\\Roaming\\Kestrune"},
        {nullptr, "/xdg", ""},
    };
#else
    const char* const variables[] = {"XDG_CONFIG_HOME", "HOME"};
    const Case cases[] = {
        {"/xdg", "/home/gm", "/xdg/Kestrune"},
        {nullptr, "/home/gm", "/home/gm/.config/Kestrune"},
        {"relative", "/home/gm", "/home/gm/.config/Kestrune"},
        {nullptr, nullptr, ""},
    };
#endif
    for (const Case& c : cases) {
        const ScopedVariable first(variables[0], c.First);
        const ScopedVariable second(variables[1], c.Second);
        EXPECT_EQ(UserConfigFolder(), c.Expected);
        const ScopedUserConfigFolder chosen("/chosen");
        EXPECT_EQ(UserConfigFolder(), "/chosen");
    }
}

}  // namespace
}  // namespace kestrune
