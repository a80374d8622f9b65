/*
 * Checks that a file or folder asked for by name is found under any ASCII spelling of its letters
 * on disk. It checks both a lookup of the path and a search in a listing of its folder. The table
 * test makes a new temporary folder for each case, writes the listed files, and compares both
 * lookups with the expected spelling after passing them through testing::ComparableFoundPath.
 * Letters outside ASCII must match exactly.
 */
#include "core/files/any_case_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "tests/support/comparable_paths.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

TEST(FindFileInAnyCase, PrefersTheExactNameAndPicksOtherCasesInByteOrder) {
    // In "several matches", no file has the exact name, so the byte order of the other spellings
    // decides: 'R' (0x52) sorts before 'r' (0x72), which puts R001.Map first.
    const struct {
        const char* Name;
        std::vector<std::string> Files;
        std::string Asked;
        std::optional<std::string> Found;
    } cases[] = {
        {"exact name", {"0.MAP", "0.map"}, "0.MAP", "0.MAP"},
        {"lower case on disk", {"0.map"}, "0.MAP", "0.map"},
        {"several matches", {"r001.map", "R001.Map", "r001.MAP"}, "R001.MAP", "R001.Map"},
        {"other names only", {"00.map", "0.ma", "0.map.bak"}, "0.MAP", std::nullopt},
        {"non-ASCII letters match exactly", {"地图.map"}, "地图.MAP", "地图.map"},
        {"non-ASCII letters do not fold", {"É.map"}, "é.MAP", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (testing::FileNamesIgnoreCase() && !c.Found) {
            continue;  // the system folds every letter: any spelling names the file
        }
        const testing::TempFolder folder;
        for (const auto& file : c.Files) {
            folder.Write(file, "x");
        }
        // The expected result is the path of the spelling that is on disk in this case's folder,
        // or nothing.
        const auto expected = c.Found ? std::optional(folder.File(*c.Found)) : std::nullopt;
        // Where the system names files without case, it holds one of the several
        // spellings, and the asked one names it.
        EXPECT_EQ(testing::ComparableFoundPath(FindFileInAnyCase(folder.File(c.Asked))),
                  testing::ComparableFoundPath(expected));
        // A listing of the folder finds the same.
        EXPECT_EQ(testing::ComparableFoundPath(FolderFiles(folder.Path()).Find(c.Asked)),
                  testing::ComparableFoundPath(expected));
    }
}

TEST(FindFileInAnyCase, SkipsFoldersAndMissingFolders) {
    const testing::TempFolder folder;
    // A folder whose name matches the asked file must not count as that file.
    std::filesystem::create_directory(PathFromText(folder.File("0.map")));
    EXPECT_FALSE(FindFileInAnyCase(folder.File("0.MAP")));
    EXPECT_FALSE(FolderFiles(folder.Path()).Find("0.MAP"));
    // A listing of a folder that does not exist finds nothing instead of failing.
    EXPECT_FALSE(FolderFiles(folder.File("missing")).Find("0.MAP"));
    EXPECT_FALSE(FindFileInAnyCase(folder.File("missing/0.MAP")));
}

TEST(FindFolderInAnyCase, FindsFoldersOnly) {
    const testing::TempFolder folder;
    std::filesystem::create_directory(PathFromText(folder.File("Envir")));
    std::filesystem::create_directory(PathFromText(folder.File("MAP")));
    folder.Write("mapinfo", "x");
    for (const auto& [asked, found] :
         {std::pair{"Envir", "Envir"}, std::pair{"ENVIR", "Envir"}, std::pair{"Map", "MAP"}}) {
        EXPECT_EQ(testing::ComparableFoundPath(FindFolderInAnyCase(folder.File(asked))),
                  testing::ComparablePath(folder.File(found)));
    }
    // mapinfo is a file, so asking for it as a folder finds nothing, even though its letters
    // match.
    EXPECT_FALSE(FindFolderInAnyCase(folder.File("MapInfo")));
    EXPECT_FALSE(FindFolderInAnyCase(folder.File("missing/Envir")));
}

}  // namespace
}  // namespace kestrune
