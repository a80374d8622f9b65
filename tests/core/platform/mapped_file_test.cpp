/*
 * Checks platform::MappedFile on real files in a temporary folder. Open yields nothing for a
 * missing path or a folder. Size gives the length in bytes. View(n) gives the first n bytes, or
 * the whole file if n is larger. ReadStart copies the start of the file into a buffer and returns
 * how many bytes it copied. A view taken before the file object is moved stays readable
 * afterwards.
 */
#include "core/platform/mapped_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using platform::MappedFile;

// Converts the text path with PathFromText before opening it.
std::optional<MappedFile> OpenText(std::string_view path) {
    return MappedFile::Open(PathFromText(path));
}

TEST(MappedFile, ViewsTheFilesFirstBytesUpToItsEnd) {
    const testing::TempFolder folder;
    // i * 7 % 251 puts zero bytes at 0, 251, 502 and so on, so a view stopping at the first zero
    // would be caught.
    std::string bytes(70000, '\0');  // more than a page, with a zero byte inside
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    auto file = OpenText(folder.Write("地图.map", bytes));  // a name beyond ASCII
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), bytes.size());
    EXPECT_EQ(file->View(bytes.size()), bytes);
    // Each view replaces the last; one beyond the end stops at it.
    EXPECT_EQ(file->View(5), bytes.substr(0, 5));
    // A view asked past the end stops at the file's 70000 bytes.
    EXPECT_EQ(file->View(bytes.size() + 4096), bytes);
    EXPECT_EQ(file->View(0), "");
}

TEST(MappedFile, ReadsTheStartIntoABufferAsFarAsTheFileGoes) {
    const testing::TempFolder folder;
    auto file = OpenText(folder.Write("0.map", "Legend of mir"));
    ASSERT_TRUE(file);
    std::array<char, 6> shorter{};
    // The count is the smaller of buffer and file: 6 for the 6-byte buffer, and the file's 13
    // bytes for the 52-byte one.
    EXPECT_EQ(file->ReadStart(shorter), 6u);
    EXPECT_EQ(std::string(shorter.data(), 6), "Legend");
    std::array<char, 52> longer{};
    EXPECT_EQ(file->ReadStart(longer), 13u);
    EXPECT_EQ(std::string(longer.data(), 13), "Legend of mir");
}

TEST(MappedFile, AnEmptyFileHasAnEmptyView) {
    const testing::TempFolder folder;
    auto file = OpenText(folder.Write("empty.map", ""));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), 0u);
    EXPECT_EQ(file->View(52), "");
    std::array<char, 52> start{};
    EXPECT_EQ(file->ReadStart(start), 0u);
}

TEST(MappedFile, OpensNoMissingFileAndNoFolder) {
    const testing::TempFolder folder;
    EXPECT_FALSE(OpenText(folder.File("missing.map")));
    EXPECT_FALSE(OpenText(folder.Path()));
}

// The view is taken before the move and read after the moved-from object is reset. The moved
// object still reports the file's size.
TEST(MappedFile, AViewOutlivesAMoveOfTheFile) {
    const testing::TempFolder folder;
    auto opened = OpenText(folder.Write("0.map", "bytes"));
    ASSERT_TRUE(opened);
    const std::optional<std::string_view> view = opened->View(5);
    const MappedFile moved(std::move(*opened));
    opened.reset();  // the moved-from file closes nothing
    ASSERT_TRUE(view);
    EXPECT_EQ(*view, "bytes");
    EXPECT_EQ(moved.Size(), 5u);
}

}  // namespace
}  // namespace kestrune
