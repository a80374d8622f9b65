#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/gbk.h"
#include "core/program_folder.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(Settings, LiveInTheProgramFolder) {
    TempFolder folder;
    ScopedProgramFolder programFolder(folder.Path());
    EXPECT_EQ(SettingsFilePath(), folder.Path() + kPathSeparator + "刷怪工具.ini");
}

TEST(Settings, AreEmptyOnAFirstRun) {
    TempFolder folder;
    ScopedProgramFolder programFolder(folder.Path());
    for (const std::string_view key : {kMapInfoFileKey, kDbFileKey, kMapDirKey}) {
        EXPECT_EQ(ReadSetting(key), "") << key;
    }
    EXPECT_FALSE(FileExists(SettingsFilePath()));
}

TEST(Settings, ReadBackWhatWasWrittenAsGbkInSectionServer) {
    TempFolder folder;
    ScopedProgramFolder programFolder(folder.Path());
    WriteSetting(kMapInfoFileKey, "D:\\MIR200\\Envir\\MapInfo.txt");
    WriteSetting(kDbFileKey, "D:\\怪物.txt");
    WriteSetting(kMapDirKey, "D:\\MIR200\\Map\\");
    WriteSetting(kMapDirKey, "E:\\Map\\");
    EXPECT_EQ(ReadSetting(kMapInfoFileKey), "D:\\MIR200\\Envir\\MapInfo.txt");
    EXPECT_EQ(ReadSetting(kDbFileKey), "D:\\怪物.txt");
    EXPECT_EQ(ReadSetting(kMapDirKey), "E:\\Map\\");
    EXPECT_EQ(ReadBytes(SettingsFilePath()),
              TextToBytes("[Server]\r\nMapInfoFile=D:\\MIR200\\Envir\\MapInfo.txt\r\n"
                          "DbFile=D:\\怪物.txt\r\nMapDir=E:\\Map\\\r\n"));
}

}  // namespace
}  // namespace kestrune
