/*
 * Checks that ProgramFolder names the folder of the running executable, with no trailing
 * separator, and that ScopedProgramFolder overrides it for its own lifetime. Overrides nest, each
 * restoring the folder in effect before it, and an empty folder is accepted as an override.
 */
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), kPathSeparator);
    // On Linux, /proc/self/exe links to the running executable.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // equivalent compares the files themselves, so different spellings of the same path still
    // match.
    EXPECT_TRUE(fs::equivalent(PathFromText(folder) / self.filename(), self));
}

TEST(ProgramFolder, ScopedFoldersNestAndRestore) {
    const std::string own = ProgramFolder();
    {
        ScopedProgramFolder outer("/tmp/outer");
        EXPECT_EQ(ProgramFolder(), "/tmp/outer");
        {
            // An empty override is returned as it is, not replaced by the program's own folder.
            ScopedProgramFolder inner("");
            EXPECT_EQ(ProgramFolder(), "");
        }
        EXPECT_EQ(ProgramFolder(), "/tmp/outer");
    }
    EXPECT_EQ(ProgramFolder(), own);
}

}  // namespace
}  // namespace kestrune
