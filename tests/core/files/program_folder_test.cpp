/*
 * Checks that ProgramFolder gives the running test program's folder whatever the current folder
 * is, and that ScopedProgramFolder overrides it for a scope and restores the earlier value when
 * the scope ends.
 */
#include "core/files/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWhereverItRuns) {
    const testing::TempFolder elsewhere;
    const fs::path started = fs::current_path();
    fs::current_path(PathFromText(elsewhere.Path()));
    const std::string folder = ProgramFolder();
    // The current folder is restored at once, so later tests run where they started.
    fs::current_path(started);

    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), kPathSeparator);
    // The build names the folder where it puts this test program.
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(PathFromText(folder), fs::path(KESTRUNE_CORE_TESTS_FOLDER), error))
        << folder << " " << error.message();
}

TEST(ProgramFolder, ScopedFoldersNestAndRestore) {
    const std::string own = ProgramFolder();
    {
        ScopedProgramFolder outer("/tmp/outer");
        EXPECT_EQ(ProgramFolder(), "/tmp/outer");
        {
            // Even an empty folder is accepted as an override, and ending the inner scope restores
            // the outer override, not the program's own folder.
            ScopedProgramFolder inner("");
            EXPECT_EQ(ProgramFolder(), "");
        }
        EXPECT_EQ(ProgramFolder(), "/tmp/outer");
    }
    EXPECT_EQ(ProgramFolder(), own);
}

}  // namespace
}  // namespace kestrune
