/*
 * Tests SpawnFile, which decodes a spawn list's bytes to text with CR LF between lines and
 * remembers the character set, byte-order mark and line break it found. Bytes(text) writes an
 * edited text back. Lines still present keep their original bytes and breaks, and only new or
 * changed lines are encoded anew. The last tests use a generated server list of thousands of lines
 * and a list saved through a symbolic link.
 */
#include "core/spawns/spawn_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "core/files/whole_file_write.h"
#include "core/text/gbk.h"
#include "tests/support/server_spawn_list.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using namespace std::string_literals;
using testing::ReadBytes;
using testing::TempFolder;

// GBK bytes of 鸡 (chicken) and 尸 (corpse).
constexpr std::string_view kChickenGbk = "\xBC\xA6";
constexpr std::string_view kCorpseGbk = "\xCA\xAC";

// Every file reads as text with CR LF between lines, remembers how it was
// written, and its text unchanged gives back exactly the bytes read.
TEST(SpawnFile, ReadsAnyFileAndGivesItsBytesBack) {
    // One file: its bytes, the text it must read as, and the character set and line break it must
    // report.
    struct Case {
        std::string_view What;
        std::string Bytes;
        std::string_view Text;
        Charset CharacterSet;
        std::string_view LineBreak;
    };
    // With mixed breaks the most common one wins: "a\nb\r\nc\nd\re" has two LF, one CR LF and one
    // CR, so it reports LF. A file with no break, or whose only 0x0A byte sits inside a UTF-16
    // unit, reports CR LF.
    const Case cases[] = {
        {"GBK, CR LF", "0 1 2 "s + std::string(kChickenGbk) + " 3 4 5\r\n;x\r\n",
         "0 1 2 鸡 3 4 5\r\n;x\r\n", Charset::Gbk, "\r\n"},
        {"LF, no line break at the end", "a\n\tb\n c", "a\r\n\tb\r\n c", Charset::Gbk, "\n"},
        {"mixed line breaks: the most common one", "a\nb\r\nc\nd\re", "a\r\nb\r\nc\r\nd\r\ne",
         Charset::Gbk, "\n"},
        {"a lone CR", "a\rb\r", "a\r\nb\r\n", Charset::Gbk, "\r"},
        {"empty lines", "\n\na\n", "\r\n\r\na\r\n", Charset::Gbk, "\n"},
        {"UTF-8", "鸡\n", "鸡\r\n", Charset::Utf8, "\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF鸡\r\n", "鸡\r\n", Charset::Utf8, "\r\n"},
        {"UTF-16 LE with its mark", "\xFF\xFE\x38\x5C\n\0a\0"s, "尸\r\na", Charset::Utf16Le, "\n"},
        {"UTF-16 BE with its mark", "\xFE\xFF\x5C\x38\0\r\0\n"s, "尸\r\n", Charset::Utf16Be,
         "\r\n"},
        {"a UTF-16 unit that holds the LF byte is no line break", "\xFF\xFE\x0A\x5C"s, "尊",
         Charset::Utf16Le, "\r\n"},
        {"a byte that is no GBK text", "a\xFF\nb", "a\uEFFF\r\nb", Charset::Gbk, "\n"},
        {"a GBK lead byte before the line break", "\x81\nb", "\uEF81\r\nb", Charset::Gbk, "\n"},
        {"a character the edit box takes for a line break", "a\u2028b\n",
         "a\uEFE2\uEF80\uEFA8b\r\n", Charset::Utf8, "\n"},
        {"empty", "", "", Charset::Gbk, "\r\n"},
    };
    // A byte that is no text becomes one private-use character, U+EF00 plus the byte: 0xFF gives
    // U+EFFF and a lone lead byte 0x81 gives U+EF81. The three UTF-8 bytes of U+2028 stay as three
    // such characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const SpawnFile file(c.Bytes);
        EXPECT_EQ(file.Text(), c.Text);
        EXPECT_EQ(file.Encoding().CharacterSet, c.CharacterSet);
        EXPECT_EQ(file.LineBreak(), c.LineBreak);
        // The unchanged text must give back every byte read, byte-order mark and stray bytes
        // included.
        EXPECT_EQ(file.Bytes(file.Text()), c.Bytes);
    }
}

// Lines still in the text keep their bytes and their own line break; new and
// changed lines are written in the file's character set and the break of the line
// before them.
TEST(SpawnFile, WritesOnlyNewAndChangedLinesAnew) {
    // One edit: the bytes read, the text after the edit, and the bytes Bytes must write.
    struct Case {
        std::string_view What;
        std::string Bytes;
        std::string_view Edited;
        std::string Expected;
    };
    // A kept lone CR before an empty line gets an LF of its own. Otherwise "a\r" plus the empty
    // line's "\n" would read back as one CR LF line and lose the empty line, so "a\rb\n\n" edited
    // to "a\r\n\r\n" writes "a\r\n\n". A new first line has no line before it and takes the most
    // common break, LF in "a\r\nb\nc\n".
    const Case cases[] = {
        {"a line changed", "a\nb\nc", "a\r\n鸡\r\nc", "a\n" + std::string(kChickenGbk) + "\nc"},
        {"a line added after a last line without a line break", "a\nb", "a\r\nb\r\nc", "a\nb\nc"},
        {"the line break at the end removed", "a\nb\n", "a\r\nb", "a\nb"},
        {"the line break at the end added", "a\nb", "a\r\nb\r\n", "a\nb\n"},
        {"mixed line breaks kept, a new line with the break of the line before it", "a\nb\r\nc\n",
         "a\r\nb\r\nx\r\nc\r\n", "a\nb\r\nx\r\nc\n"},
        {"a new first line with the most common break", "a\r\nb\nc\n", "x\r\na\r\nb\r\nc\r\n",
         "x\na\r\nb\nc\n"},
        {"lines moved keep their bytes and line breaks", "1\xFF\r\n2\n3\n", "3\r\n1\uEFFF\r\n2\r\n",
         "3\n1\xFF\r\n2\n"},
        {"a lone CR before an empty line's LF gets its own LF", "a\rb\n\n", "a\r\n\r\n", "a\r\n\n"},
        {"a changed line keeps the bytes that are no text", "a\xFF\nb", "a\uEFFFz\r\nb",
         "a\xFFz\nb"},
        {"a line changed in UTF-16",
         "\xFF\xFE"
         "a\0\r\0\n\0b\0"s,
         "a\r\n尸",
         "\xFF\xFE"
         "a\0\r\0\n\0\x38\x5C"s},
        {"a line added to UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "a\n",
         "a\r\n尸\r\n",
         "\xEF\xBB\xBF"
         "a\n尸\n"},
        {"everything removed", "a\nb\n", "", ""},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh SpawnFile, so Bytes knows only that file's lines and breaks.
        EXPECT_EQ(SpawnFile(c.Bytes).Bytes(c.Edited), c.Expected) << c.What;
    }
}

// A default SpawnFile has no text. It writes text as plain GBK through TextToBytes with CR LF
// kept, and an empty text as no bytes.
TEST(SpawnFile, AListNeverReadFromAFileIsGbkWithCrLf) {
    const SpawnFile list;
    const std::string text = ";[0 比奇省]\r\n0 100 50 鸡 10 10 8\r\n";
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(list.Bytes(text), TextToBytes(text));
    EXPECT_EQ(list.Bytes(""), "");
}

// The lines of a file, each with its line break, split at LF.
std::vector<std::string> LinesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        // When no LF is left, find gives npos and min clamps end to the last byte, so a final
        // piece without a break is kept whole: "a\nb" gives "a\n" and "b".
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size() - 1);
        lines.emplace_back(bytes.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

// A generated list of 4000 lines reads as GBK with LF breaks and must come back byte for byte.
// Editing one line must change that line alone.
TEST(SpawnFile, AServerListComesBackWholeAndAnEditChangesOnlyItsLine) {
    constexpr std::size_t kLines = 4000;
    const std::string bytes = testing::ServerSpawnListBytes(kLines);
    const SpawnFile file(bytes);
    EXPECT_EQ(file.Encoding().CharacterSet, Charset::Gbk);
    EXPECT_EQ(file.LineBreak(), "\n");
    EXPECT_EQ(file.Bytes(file.Text()), bytes);

    // Line 1000 of the text gets another monster.
    std::string text = file.Text();
    std::size_t lineStart = 0;
    // Skipping past 1000 CR LFs leaves lineStart at the start of the line with index 1000, the
    // same index checked in after.
    for (int i = 0; i < 1000; ++i) {
        lineStart = text.find("\r\n", lineStart) + 2;
    }
    const std::size_t lineEnd = text.find("\r\n", lineStart);
    const std::string edited = "0 10 10 尸王 1 1 1 0";
    text.replace(lineStart, lineEnd - lineStart, edited);

    const std::vector<std::string> before = LinesOf(bytes);
    const std::vector<std::string> after = LinesOf(file.Bytes(text));
    // An equal line count shows no line was added, lost or merged.
    ASSERT_EQ(after.size(), kLines);
    for (std::size_t i = 0; i < kLines; ++i) {
        // The edited line is written in GBK with the file's LF; every other line stays exactly as
        // read.
        EXPECT_EQ(after[i], i == 1000 ? TextToBytes(edited) + "\n" : before[i]) << "line " << i;
    }
    // The line with a byte that is no text still holds 0xFF after the edit.
    EXPECT_NE(after[testing::kServerListBadByteLine].find('\xFF'), std::string::npos);
}

// The server's list as an admin may keep it: reached through a symbolic link,
// readable by its owner alone and with a second name (a hard link) for backups.
TEST(SpawnFile, AnEditedServerListIsSavedAsTheSameFile) {
#ifdef _WIN32
    // Skipped on Windows, because the setup needs symbolic links and POSIX permissions.
    GTEST_SKIP() << "the list is reached through a symbolic link and keeps POSIX permissions, "
                    "which Windows files lack";
#endif
    namespace fs = std::filesystem;
    TempFolder folder;
    fs::create_directories(PathFromText(folder.File("data")));
    fs::create_directories(PathFromText(folder.File("Envir")));
    const std::string bytes = testing::ServerSpawnListBytes(3000);
    const std::string file = folder.Write("data/MonGen.txt", bytes);
    fs::permissions(PathFromText(file), fs::perms(0600));
    fs::create_hard_link(PathFromText(file), PathFromText(folder.File("data/MonGen.bak")));
    const std::string link = folder.File("Envir/MonGen.txt");
    // The link is relative and resolved from Envir, so Envir/MonGen.txt names data/MonGen.txt.
    fs::create_symlink("../data/MonGen.txt", PathFromText(link));

    const SpawnFile list(*ReadWholeFile(link));
    const std::string added = "3 330 330 尸 2 1 5 0";
    // The expected bytes show the old bytes unchanged, then an LF, the file's break, and the new
    // line in GBK.
    ASSERT_TRUE(WriteWholeFile(link, list.Bytes(list.Text() + "\r\n" + added)).Ok);

    const std::string expected = bytes + "\n3 330 330 " + std::string(kCorpseGbk) + " 2 1 5 0";
    // Both names of the file show the new bytes. So the write reached the file behind the link,
    // which the hard link shares, and the link, the 0600 permissions and the two names all remain.
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(ReadBytes(folder.File("data/MonGen.bak")), expected);
    EXPECT_TRUE(fs::is_symlink(PathFromText(link)));
    EXPECT_EQ(fs::status(PathFromText(file)).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::hard_link_count(PathFromText(file)), 2u);
}

}  // namespace
}  // namespace kestrune
