/*
 * Tests the recent-file list, which keeps the newest path first, lists each path once and holds at
 * most ten. Each test points the program folder at a new temporary folder, so the list starts
 * empty.
 */
#include "core/config/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/program_folder.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstOnceEachAndTenAtMost) {
    const testing::TempFolder folder;
    const ScopedProgramFolder program(folder.Path());
    EXPECT_EQ(ReadRecentFiles(), Paths{});
    // Paths 1 to 12 leave 12 down to 3. Remembering 5 again moves it to the front without taking
    // another slot, so 4 and 3 stay and nothing more is dropped.
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(RememberRecentFile("/lists/" + std::to_string(i) + ".txt"));
    }
    ASSERT_TRUE(RememberRecentFile("/lists/5.txt"));  // again: it moves to the front
    const Paths kept = ReadRecentFiles();
    EXPECT_EQ(kept, (Paths{"/lists/5.txt", "/lists/12.txt", "/lists/11.txt", "/lists/10.txt",
                           "/lists/9.txt", "/lists/8.txt", "/lists/7.txt", "/lists/6.txt",
                           "/lists/4.txt", "/lists/3.txt"}));
}

TEST(RecentFiles, ChinesePathsComeBackAsTheyWent) {
    const testing::TempFolder folder;
    const ScopedProgramFolder program(folder.Path());
    // A non-ASCII path must come back byte for byte.
    ASSERT_TRUE(RememberRecentFile("/服务器/刷怪.txt"));
    EXPECT_EQ(ReadRecentFiles(), Paths{"/服务器/刷怪.txt"});
}

}  // namespace
}  // namespace kestrune
