/*
 * Tests the file helpers in core/files.h: splitting text into lines, reading whole files,
 * converting between UTF-8 text and system paths, and whole-file writes that go through a
 * temporary file and a rename. Each test builds its files in a fresh TempFolder and checks the
 * disk with std::filesystem or ReadBytes, so the results do not rest only on the functions under
 * test. Failures come either from the real disk or from a steps object passed as WriteWholeFile's
 * third argument. That object lets one chosen step (CreateNew, Write, Close or Rename) report a
 * chosen error.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/gbk.h"
#include "core/ini.h"
#include "core/map_grid.h"
#include "tests/support/failing_write_steps.h"
#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::FailingWriteSteps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteStep;
using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// A lone "\n", a lone "\r" and "\r\n" each end one line, and a break at the very end adds no empty
// line after it. "\n\r" counts as two breaks, so "a\n\rb" gives an empty line between a and b;
// "\r\r\n" is a lone "\r" followed by "\r\n".
TEST(SplitLines, EveryLineBreakEndsALine) {
    struct Case {
        std::string_view Text;
        Lines Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.Text), c.Expected);
    }
}

TEST(ReadTextLines, DecodesTheGbkLinesOfAFile) {
    TempFolder folder;
    // The file holds GBK bytes with mixed "\r\n" and "\n" breaks, so ReadTextLines must decode and
    // split at once; the bracketed line holds characters whose second GBK byte is "]" or "|".
    const std::string path = testing::WriteGbkFile(folder, "list.txt", "尸王殿\r\n[乚 亅]\nlast");
    EXPECT_EQ(ReadTextLines(path), Lines({"尸王殿", "[乚 亅]", "last"}));
}

// An empty file gives an empty list, which differs from std::nullopt; a missing file, a folder and
// the empty path all give std::nullopt.
TEST(ReadTextLines, OpensAnEmptyFileButNoMissingFileOrFolder) {
    TempFolder folder;
    EXPECT_EQ(ReadTextLines(folder.Write("empty.txt", "")), Lines());
    EXPECT_EQ(ReadTextLines(folder.File("missing.txt")), std::nullopt);
    EXPECT_EQ(ReadTextLines(folder.Path()), std::nullopt);
    EXPECT_EQ(ReadTextLines(""), std::nullopt);
}

TEST(ReadWholeFile, ReadsEveryByte) {
    TempFolder folder;
    // The length 5 keeps the embedded NUL in the string; the read must not stop at it nor change
    // the CR LF pair.
    const std::string bytes("a\0\xFF\r\n", 5);
    EXPECT_EQ(ReadWholeFile(folder.Write("data.bin", bytes)), bytes);
    EXPECT_EQ(ReadWholeFile(folder.File("missing")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

TEST(JoinPath, NamesTheFileInsideTheFolder) {
    // JoinPath works on UTF-8 text, so its result is compared as a system path against the folder
    // joined with the converted name.
    const fs::path joined = PathFromText(JoinPath("dir", "刷怪工具.ini"));
    EXPECT_EQ(joined, fs::path("dir") / PathFromText("刷怪工具.ini"));
}

// File names are UTF-8 inside the program. The checks name the folder and the file
// by their UTF-16 form, so a name that reached the system in another character set
// (the Windows ANSI code page, say) is not found.
TEST(FileNames, ChineseFolderAndFileNamesReachTheSystemUnchanged) {
    TempFolder temporary;
    // This name is built from a UTF-16 literal without JoinPath, so the checks against it show the
    // characters arrived on disk as written.
    const fs::path systemFolder = PathFromText(temporary.Path()) / fs::path(u"传奇服务端");
    const std::string folder = JoinPath(temporary.Path(), "传奇服务端");
    ASSERT_TRUE(fs::create_directory(PathFromText(folder)));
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

    // A 3 by 2 map is saved as "0.map" and loaded as "0.MAP", so the load must find the file
    // although the case of the extension differs.
    ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "0.map"),
                               tools::MapFileBytes(3, 2, [](int, int) { return false; }))
                    .Ok);
    const std::optional<MapGrid> map = LoadMapGrid(JoinPath(folder, "0.MAP"));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Width, 3);
    EXPECT_EQ(map->Height, 2);

    // The new folder is the only entry in the temporary folder, so the first entry is it; turning
    // that system path back into text must give the same UTF-8.
    EXPECT_EQ(TextFromPath(*fs::directory_iterator(systemFolder.parent_path())), folder);
}

TEST(WriteWholeFile, CreatesOrReplacesTheFileWithExactlyTheBytes) {
    TempFolder folder;
    const std::string path = folder.File("刷怪.txt");
    // The length 8 keeps the NUL and 0xFF bytes. Writing longer, then shorter, then empty content
    // to one name shows each write replaces the whole file rather than overwriting its start.
    const std::string bytes("line\r\n\0\xFF", 8);
    ASSERT_TRUE(WriteWholeFile(path, bytes).Ok);
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_TRUE(WriteWholeFile(path, "short").Ok);
    EXPECT_EQ(ReadBytes(path), "short");
    ASSERT_TRUE(WriteWholeFile(path, "").Ok);
    EXPECT_EQ(ReadBytes(path), "");
    // One name only: no temporary file is left beside the target.
    EXPECT_EQ(folder.Names(), Names{"刷怪.txt"});
}

// Every way a write can fail, on the real disk or at an injected step: each one
// says which step failed, why and where, keeps the old file's bytes and leaves no
// temporary file behind. The folder holds "spawn.txt" (the old file) and "sub".
TEST(WriteWholeFile, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    // The step to fail and the error it reports there.
    struct Fault {
        WriteStep Step;
        std::errc Error;
    };
    enum class Place { File, Folder };  // the path as given, or the folder it lies in
    struct Case {
        std::string_view What;
        std::optional<std::string_view> Target;  // a name in the folder; none: the path ""
        std::optional<Fault> Injected;           // none: the real disk fails
        std::string_view Failed;                 // what the reason says failed
        std::optional<std::errc> Error;          // whose message the reason holds
        Place Named;
    };
    // The first six cases fail each step in turn; the next two use the real disk, where "missing"
    // does not exist and "sub" is a folder; the last two have no file name and so expect no system
    // message.
    const Case cases[] = {
        {"read-only folder", "spawn.txt", Fault{WriteStep::CreateNew, std::errc::permission_denied},
         "cannot create a file in", std::errc::permission_denied, Place::Folder},
        {"read-only disk", "spawn.txt",
         Fault{WriteStep::CreateNew, std::errc::read_only_file_system}, "cannot create a file in",
         std::errc::read_only_file_system, Place::Folder},
        {"disk full half-way through the write", "spawn.txt",
         Fault{WriteStep::Write, std::errc::no_space_on_device}, "cannot write",
         std::errc::no_space_on_device, Place::File},
        {"disk full when the last bytes are flushed", "spawn.txt",
         Fault{WriteStep::Close, std::errc::no_space_on_device}, "cannot write",
         std::errc::no_space_on_device, Place::File},
        {"an I/O error when the file is closed", "spawn.txt",
         Fault{WriteStep::Close, std::errc::io_error}, "cannot write", std::errc::io_error,
         Place::File},
        {"the old file cannot be replaced", "spawn.txt",
         Fault{WriteStep::Rename, std::errc::permission_denied}, "cannot replace",
         std::errc::permission_denied, Place::File},
        {"a missing folder", "missing/spawn.txt", std::nullopt, "cannot create a file in",
         std::errc::no_such_file_or_directory, Place::Folder},
        {"a folder in the file's place", "sub", std::nullopt, "cannot replace",
         std::errc::is_a_directory, Place::File},
        {"a folder's path, ending in a separator", "", std::nullopt, "no file name", std::nullopt,
         Place::File},
        {"no path at all", std::nullopt, std::nullopt, "no file name", std::nullopt, Place::File},
    };
    // Longer than "old bytes", so a partial overwrite of the old file would show in the bytes read
    // back.
    const std::string_view newBytes = "new bytes, longer than the old";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        folder.Write("spawn.txt", "old bytes");
        fs::create_directory(PathFromText(folder.File("sub")));
        // A case with no Target writes to the empty path.
        const std::string path = c.Target ? folder.File(*c.Target) : "";

        // Without an injected fault the two-argument overload uses the real disk; otherwise
        // FailingWriteSteps makes the chosen step fail with the chosen error.
        const WriteOutcome outcome = [&] {
            if (!c.Injected) {
                return WriteWholeFile(path, newBytes);
            }
            FailingWriteSteps steps(c.Injected->Step, c.Injected->Error);
            return WriteWholeFile(path, newBytes, steps);
        }();

        EXPECT_FALSE(outcome.Ok);
        EXPECT_NE(outcome.Reason.find(c.Failed), std::string::npos) << outcome.Reason;
        if (c.Error) {
            // The reason must hold the standard message of that error, e.g. the text
            // std::make_error_code gives for no_space_on_device.
            const std::string message = std::make_error_code(*c.Error).message();
            EXPECT_NE(outcome.Reason.find(message), std::string::npos) << outcome.Reason;
        }
        // Creation failures name the folder the file would go in, taken as the parent of the path,
        // e.g. ".../missing" for "missing/spawn.txt"; other failures name the path as given.
        // Either must appear in double quotes.
        const std::string named =
            c.Named == Place::File ? path : TextFromPath(PathFromText(path).parent_path());
        EXPECT_NE(outcome.Reason.find("\"" + named + "\""), std::string::npos) << outcome.Reason;
        // Whichever step failed, the old bytes, the "sub" folder and exactly these two names
        // remain.
        EXPECT_EQ(ReadBytes(folder.File("spawn.txt")), "old bytes");
        EXPECT_TRUE(fs::is_directory(PathFromText(folder.File("sub"))));
        EXPECT_EQ(folder.Names(), (Names{"spawn.txt", "sub"}));
    }
}

TEST(WriteWholeFile, TriesAnotherTemporaryNameWhenOneIsTaken) {
    // Refuses the first temporary name as taken, then behaves like the disk.
    class OneNameTaken : public DiskFileWriteSteps {
    public:
        // The first call records its path and reports file_exists; each later call must ask for a
        // different path and then creates the file on disk.
        std::error_code CreateNew(const fs::path& path) override {
            if (Refused_.empty()) {
                Refused_ = path;
                return std::make_error_code(std::errc::file_exists);
            }
            EXPECT_NE(path, Refused_);
            return DiskFileWriteSteps::CreateNew(path);
        }

    private:
        // Empty until the first call, which is how that call is recognised.
        fs::path Refused_;
    };
    TempFolder folder;
    OneNameTaken steps;
    // Success shows WriteWholeFile took file_exists as a taken name and tried another, rather than
    // giving up.
    ASSERT_TRUE(WriteWholeFile(folder.File("a.txt"), "x", steps).Ok);
    EXPECT_EQ(ReadBytes(folder.File("a.txt")), "x");
}

}  // namespace
}  // namespace kestrune
