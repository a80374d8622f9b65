/*
 * Checks the path helpers. JoinPath, FileNameOf and FolderOf split and join UTF-8 paths, and
 * PathFromText and TextFromPath carry names to and from the system. The Chinese-name test sends
 * one folder through whole-file writes and reads, INI access and map loading. It checks each step
 * against the folder's and file's UTF-16 names.
 */
#include "core/files/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/config/ini.h"
#include "core/files/file_reading.h"
#include "core/files/whole_file_write.h"
#include "core/map/map_grid.h"
#include "core/text/gbk.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using Lines = std::vector<std::string>;

TEST(FileNameOf, SplitsAPathIntoItsFolderAndName) {
    const std::string path = JoinPath(JoinPath("server", "Envir"), "刷怪.txt");
    EXPECT_EQ(FileNameOf(path), "刷怪.txt");
    EXPECT_EQ(FolderOf(path), JoinPath("server", "Envir"));
    EXPECT_EQ(FileNameOf("MonGen.txt"), "MonGen.txt");
    // A bare name has no folder part, so FolderOf gives an empty string.
    EXPECT_EQ(FolderOf("MonGen.txt"), "");
}

TEST(JoinPath, NamesTheFileInsideTheFolder) {
    const fs::path joined = PathFromText(JoinPath("dir", "刷怪工具.ini"));
    EXPECT_EQ(joined, fs::path("dir") / PathFromText("刷怪工具.ini"));
}

// File names are UTF-8 inside the program. The checks name the folder and the file
// by their UTF-16 form, so a name that reached the system in another character set
// (the Windows ANSI code page, say) is not found.
TEST(FileNames, ChineseFolderAndFileNamesReachTheSystemUnchanged) {
    TempFolder temporary;
    const fs::path systemFolder = PathFromText(temporary.Path()) / fs::path(u"传奇服务端");
    const std::string folder = JoinPath(temporary.Path(), "传奇服务端");
    ASSERT_TRUE(fs::create_directory(PathFromText(folder)));
    // The folder made from the UTF-8 text must be the one that the UTF-16 literal names.
    ASSERT_TRUE(fs::is_directory(systemFolder));

    const std::string file = JoinPath(folder, "刷怪.txt");
    ASSERT_TRUE(WriteWholeFile(file, TextToBytes("尸王殿\r\n")).Ok);
    EXPECT_TRUE(fs::is_regular_file(systemFolder / fs::path(u"刷怪.txt")));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadTextLines(file), Lines{"尸王殿"});
    ASSERT_TRUE(WriteWholeFile(file, "replaced").Ok);
    EXPECT_EQ(ReadWholeFile(file), "replaced");

    const std::string ini = JoinPath(folder, "刷怪工具.ini");
    ASSERT_TRUE(WriteIniItem(ini, "Server", "MapDir", folder));
    EXPECT_EQ(ReadIniItem(ini, "Server", "MapDir"), folder);

    ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "0.map"),
                               tools::MapFileBytes(3, 2, [](int, int) { return false; }))
                    .Ok);
    // The map was written as 0.map and is loaded as 0.MAP, and the load must still succeed.
    const std::optional<MapGrid> map = LoadMapGrid(JoinPath(folder, "0.MAP"));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Width, 3);
    EXPECT_EQ(map->Height, 2);

    // The temporary folder's first entry, read back as text, must equal the UTF-8 path that the
    // test built.
    EXPECT_EQ(TextFromPath(*fs::directory_iterator(systemFolder.parent_path())), folder);
}

}  // namespace
}  // namespace kestrune
