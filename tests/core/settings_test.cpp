/*
 * Tests the settings kept beside the program. ScopedProgramFolder points the program folder at a
 * temporary folder, so these tests see no other settings file. Reading an unset key gives "" and
 * creates no file. Writes go to one GBK file under section [Server], and a repeated key replaces
 * its value.
 */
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

TEST(Settings, AreEmptyOnAFirstRunAndReadingMakesNoFile) {
    TempFolder folder;
    ScopedProgramFolder programFolder(folder.Path());
    for (const std::string_view key : {kMapInfoFileKey, kDbFileKey, kMapDirKey}) {
        EXPECT_EQ(ReadSetting(key), "") << key;
    }
    EXPECT_TRUE(folder.Names().empty());
}

TEST(Settings, AreStoredAsGbkInSectionServerOfTheFileBesideTheProgram) {
    TempFolder folder;
    ScopedProgramFolder programFolder(folder.Path());
    WriteSetting(kMapInfoFileKey, "D:\\MIR200\\Envir\\MapInfo.txt");
    WriteSetting(kDbFileKey, "D:\\怪物.txt");
    WriteSetting(kMapDirKey, "D:\\MIR200\\Map\\");
    WriteSetting(kMapDirKey, "E:\\Map\\");
    EXPECT_EQ(ReadSetting(kMapInfoFileKey), "D:\\MIR200\\Envir\\MapInfo.txt");
    EXPECT_EQ(ReadSetting(kDbFileKey), "D:\\怪物.txt");
    EXPECT_EQ(ReadSetting(kMapDirKey), "E:\\Map\\");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"刷怪工具.ini"});
    // Keys stay in first-write order and MapDir is rewritten where it stands. Lines end in CRLF
    // and the non-ASCII path is stored as GBK bytes.
    EXPECT_EQ(ReadBytes(SettingsFilePath()),
              "[Server]\r\nMapInfoFile=D:\\MIR200\\Envir\\MapInfo.txt\r\n"
              "DbFile=D:\\\xB9\xD6\xCE\xEF.txt\r\nMapDir=E:\\Map\\\r\n");
}

}  // namespace
}  // namespace kestrune
