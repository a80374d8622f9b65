// The server's files beside its spawn list, found in any letter case and read as the
// servers read them, on the small server of tests/support/world_server.h.
#include "core/server/server_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "tests/support/comparable_paths.h"
#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_server.h"

namespace kestrune {
namespace {

using testing::ComparablePath;
using testing::ComparablePaths;

// `files` is built from `folder`, so members must keep this declaration order. Each test gets a
// fresh temporary server folder.
class ServerWorldTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    testing::WorldServer files = testing::WriteWorldServer(folder);
};

TEST_F(ServerWorldTest, FindsTheFilesFromTheServerFolderOrItsEnvirFolder) {
    // The server folder, its Envir folder and Envir with a trailing slash must all resolve to the
    // same set of paths.
    for (const std::string& given : {files.Server, files.Envir, files.Envir + "/"}) {
        SCOPED_TRACE(given);
        const std::optional<ServerPaths> paths = FindServerPaths(given);
        ASSERT_TRUE(paths);
        EXPECT_EQ(ComparablePath(paths->Envir), ComparablePath(files.Envir));
        EXPECT_EQ(ComparablePath(paths->MapInfo), ComparablePath(files.MapInfo));
        EXPECT_EQ(ComparablePath(paths->MonGen), ComparablePath(files.MonGen));
        EXPECT_EQ(ComparablePath(paths->StartPoint), ComparablePath(files.StartPoint));
        EXPECT_EQ(ComparablePath(paths->Merchant), ComparablePath(files.Merchant));
        EXPECT_EQ(ComparablePath(paths->Npcs), ComparablePath(files.Npcs));
        EXPECT_EQ(ComparablePath(paths->GuardList), ComparablePath(files.GuardList));
        EXPECT_EQ(ComparablePath(paths->Setup), ComparablePath(files.Setup));
        // The expected include folders and the map folder are spelled in the letter case the small
        // server uses on disk. ComparablePath lets the paths compare even though they were found
        // in another case.
        EXPECT_EQ(ComparablePath(paths->MapInfoIncludes),
                  ComparablePath(folder.File("MIR200/envir/mapinfo")));
        EXPECT_EQ(ComparablePath(paths->MonGenIncludes),
                  ComparablePath(folder.File("MIR200/envir/MonGen")));
        EXPECT_EQ(ComparablePath(paths->Maps), ComparablePath(folder.File("MIR200/MAP")));
    }
    // PathsOfMapInfoFile derives the other paths from the MapInfo file alone.
    EXPECT_EQ(ComparablePath(PathsOfMapInfoFile(files.MapInfo).GuardList),
              ComparablePath(files.GuardList));
    // The temporary root holds no server, so nothing is found there, and nothing is found for a
    // path that does not exist.
    EXPECT_FALSE(FindServerPaths(folder.Path()));
    EXPECT_FALSE(FindServerPaths(folder.File("missing")));
}

TEST_F(ServerWorldTest, ReadsEveryItemWithItsFileAndLine) {
    const ServerWorld world = ReadServerWorld(*FindServerPaths(files.Server));
    // The spawn list is found but is not among the files read here. The included file is listed
    // right after MapInfo.
    EXPECT_EQ(ComparablePaths(world.FilesRead),
              ComparablePaths({files.MapInfo, files.Include, files.StartPoint, files.Merchant,
                               files.Npcs, files.GuardList, files.Setup}));
    EXPECT_TRUE(world.Failures.empty());
    EXPECT_EQ(world.SafeZoneSize, 2);

    const struct {
        std::string name, file, description;
        std::size_t line;
        std::vector<std::string> flags;  // name(argument), then "?" when unknown
    } maps[] = {
        {"0", "0", "比奇省", 2, {"SAFE", "MUSIC(3)"}},
        {"D021", "D021", "毒蛇山谷", 3, {"FIGHT", "SHOP?", "NOTHORSE?"}},
        {"0", "0", "比奇省二", 4, {"DARK"}},
        {"D022", "D021", "洞二", 1, {"MINE"}},
    };
    ASSERT_EQ(world.Maps.size(), std::size(maps));
    for (std::size_t i = 0; i < world.Maps.size(); ++i) {
        const MapDefinition& map = world.Maps[i];
        SCOPED_TRACE(map.Item);
        EXPECT_EQ(map.Name, maps[i].name);
        EXPECT_EQ(map.File, maps[i].file);
        EXPECT_EQ(map.Description, maps[i].description);
        EXPECT_EQ(map.Source.Line, maps[i].line);
        std::vector<std::string> flags;
        for (const MapFlag& flag : map.Flags) {
            flags.push_back(flag.Name + (flag.Argument.empty() ? "" : "(" + flag.Argument + ")") +
                            (flag.Known ? "" : "?"));
        }
        EXPECT_EQ(flags, maps[i].flags);
    }
    // Safe and Mine follow from the SAFE and MINE flags listed above.
    EXPECT_TRUE(world.Maps[0].Safe());
    EXPECT_TRUE(world.Maps[3].Mine());
    EXPECT_EQ(ComparablePath(world.Maps[3].Source.File), ComparablePath(files.Include));

    const struct {
        std::string from;
        Cell fromCell;
        std::string to;
        Cell toCell;
        bool malformed;
        std::size_t line;
    } gates[] = {
        {"0", {5, 5}, "D021", {2, 2}, false, 7},     {"0", {6, 6}, "D021", {3, 3}, false, 8},
        {"0", {7, 0}, "3", {3, 0}, true, 9},         {"0", {1, 1}, "D021", {50, 50}, false, 10},
        {"0", {2, 0}, "NOWHERE", {1, 1}, false, 11}, {"D021", {0, 0}, "0", {4, 4}, false, 12},
        {"D021", {8, 2}, "0", {4, 4}, false, 13},    {"D022", {1, 1}, "0", {5, 5}, false, 2},
    };
    ASSERT_EQ(world.Gates.size(), std::size(gates));
    for (std::size_t i = 0; i < world.Gates.size(); ++i) {
        const Gate& gate = world.Gates[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gate.FromMap, gates[i].from);
        EXPECT_EQ(gate.From, gates[i].fromCell);
        EXPECT_EQ(gate.ToMap, gates[i].to);
        EXPECT_EQ(gate.To, gates[i].toCell);
        EXPECT_EQ(gate.Malformed, gates[i].malformed);
        EXPECT_EQ(gate.Source.Line, gates[i].line);
    }

    ASSERT_EQ(world.MapInfoIncludes.size(), 2u);
    EXPECT_TRUE(world.MapInfoIncludes[0].Found);
    EXPECT_EQ(ComparablePath(world.MapInfoIncludes[0].Path), ComparablePath(files.Include));
    EXPECT_FALSE(world.MapInfoIncludes[1].Found);
    EXPECT_EQ(world.MapInfoIncludes[1].Source.Line, 6u);

    ASSERT_EQ(world.StartPoints.size(), 2u);
    EXPECT_EQ(world.StartPoints[1].Map, "D021");
    EXPECT_EQ(world.StartPoints[1].At, (Cell{5, 5}));
    EXPECT_EQ(world.StartPoints[1].Source.Line, 3u);

    // Merchant entries come before those of the NPC file. An NPC on the unlisted map NOMAP is
    // kept.
    const struct {
        NpcKind kind;
        std::string name, map;
        Cell at;
        std::string file;
    } npcs[] = {
        {NpcKind::Merchant, "杂货商", "0", {8, 8}, files.Merchant},
        {NpcKind::Merchant, "药剂师", "NOMAP", {3, 3}, files.Merchant},
        {NpcKind::Npc, "守门 人", "D021", {0, 1}, files.Npcs},
    };
    ASSERT_EQ(world.Npcs.size(), std::size(npcs));
    for (std::size_t i = 0; i < world.Npcs.size(); ++i) {
        EXPECT_EQ(world.Npcs[i].Kind, npcs[i].kind);
        EXPECT_EQ(world.Npcs[i].Name, npcs[i].name);
        EXPECT_EQ(world.Npcs[i].Map, npcs[i].map);
        EXPECT_EQ(world.Npcs[i].At, npcs[i].at);
        EXPECT_EQ(ComparablePath(world.Npcs[i].Source.File), ComparablePath(npcs[i].file));
    }

    // The first guard was written with brackets and the second plainly; both read the same cell
    // form.
    ASSERT_EQ(world.Guards.size(), 2u);
    EXPECT_EQ(world.Guards[0].At, (Cell{12, 13}));
    EXPECT_EQ(world.Guards[0].Direction, 4);
    EXPECT_TRUE(world.Guards[0].Bracketed);
    EXPECT_EQ(world.Guards[1].At, (Cell{14, 15}));
    EXPECT_EQ(world.Guards[1].Direction, 2);
    EXPECT_FALSE(world.Guards[1].Bracketed);
}

TEST_F(ServerWorldTest, GivesTheItemsOfOneMap) {
    const ServerWorld world = ReadServerWorld(*FindServerPaths(files.Server));
    const WorldOnMap on = ItemsOnMap(world, "d021");
    ASSERT_TRUE(on.Definition);
    EXPECT_EQ(on.Definition->Source.Line, 3u);
    const auto lines = [](const std::vector<Gate>& gates) {
        std::vector<std::size_t> found;
        for (const Gate& gate : gates) {
            found.push_back(gate.Source.Line);
        }
        return found;
    };
    EXPECT_EQ(lines(on.GatesFrom), (std::vector<std::size_t>{12, 13}));
    EXPECT_EQ(lines(on.GatesInto), (std::vector<std::size_t>{7, 8, 10}));
    ASSERT_EQ(on.Npcs.size(), 1u);
    EXPECT_EQ(on.Npcs[0].Name, "守门 人");
    ASSERT_EQ(on.StartPoints.size(), 1u);
    EXPECT_EQ(on.SafeZoneSize, 2);
    EXPECT_TRUE(on.Guards.empty());
    EXPECT_FALSE(ItemsOnMap(world, "nowhere").Definition);
}

// A removed file yields no items and no failure. A path that is a folder is reported in Failures
// with its kind, except for an include, which only becomes not found. SafeZoneSize falls back to
// 10 without Setup.
TEST_F(ServerWorldTest, AMissingFileIsNoItemsAndAnUnreadableOneIsNamed) {
    std::filesystem::remove(PathFromText(files.GuardList));
    std::filesystem::remove(PathFromText(files.Setup));
    std::filesystem::remove(PathFromText(files.StartPoint));
    std::filesystem::create_directory(PathFromText(folder.File("MIR200/envir/StartPoint.txt")));
    std::filesystem::remove(PathFromText(files.Include));
    std::filesystem::create_directory(PathFromText(files.Include));
    const ServerWorld world = ReadServerWorld(*FindServerPaths(files.Server));
    EXPECT_EQ(ComparablePaths(world.FilesRead),
              ComparablePaths({files.MapInfo, files.Merchant, files.Npcs}));
    EXPECT_TRUE(world.Guards.empty());
    EXPECT_TRUE(world.StartPoints.empty());
    EXPECT_EQ(world.SafeZoneSize, 10);
    ASSERT_EQ(world.Failures.size(), 1u);
    EXPECT_EQ(ComparablePath(world.Failures[0].Path),
              ComparablePath(folder.File("MIR200/envir/StartPoint.txt")));
    EXPECT_EQ(world.Failures[0].Failure.Kind, FileKind::Folder);
    // An include line whose name is a folder finds no file.
    EXPECT_FALSE(world.MapInfoIncludes[0].Found);
}

// a.txt and b.txt include each other and b.txt includes itself. Each file is read once, giving
// three maps, while all four include lines are still recorded.
TEST(ReadServerWorld, FollowsIncludesOnceThoughFilesIncludeEachOther) {
    const testing::TempFolder folder;
    std::filesystem::create_directories(PathFromText(folder.File("Envir/MapInfo")));
    testing::WriteGbkFile(folder, "Envir/MapInfo.txt", "[0 a]\r\nloadmapinfo a.txt\r\n");
    testing::WriteGbkFile(folder, "Envir/MapInfo/a.txt", "[1 b]\r\nloadmapinfo b.txt\r\n");
    testing::WriteGbkFile(folder, "Envir/MapInfo/b.txt",
                          "[2 c]\r\nloadmapinfo a.txt\r\nloadmapinfo b.txt\r\n");
    const ServerWorld world = ReadServerWorld(*FindServerPaths(folder.Path()));
    ASSERT_EQ(world.Maps.size(), 3u);
    EXPECT_EQ(world.Maps[2].Name, "2");
    EXPECT_EQ(world.MapInfoIncludes.size(), 4u);
}

// Section and key match in any case, with blanks allowed around "=". A value of 0 is kept. A
// negative value, trailing junk, or the key in another section gives 10.
TEST(SafeZoneSize, IsTheSetupFilesNumberOrTen) {
    const testing::TempFolder folder;
    const struct {
        std::string text;
        std::int32_t size;
    } cases[] = {
        {"[Setup]\r\nSafeZoneSize=0\r\n", 0},   {"[setup]\r\nsafezonesize = 15\r\n", 15},
        {"[Setup]\r\nSafeZoneSize=-1\r\n", 10}, {"[Setup]\r\nSafeZoneSize=12a\r\n", 10},
        {"[Server]\r\nSafeZoneSize=3\r\n", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSafeZoneSize(testing::WriteGbkFile(folder, "!setup.txt", c.text)).Value,
                  c.size)
            << c.text;
    }
}

}  // namespace
}  // namespace kestrune
