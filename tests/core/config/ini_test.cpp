/*
 * Tests the INI handling. IniValue reads one key from raw GBK bytes, WithIniValue returns those
 * bytes with one key set or nullopt, and ReadIniItem and WriteIniItem apply the same operations to
 * a file path. Each write is checked by reading it back, and every byte outside the changed or
 * added lines must survive. Files saved as UTF-8, with or without a byte-order mark, are read as
 * UTF-8 and rewritten as GBK.
 */
#include "core/config/ini.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/paths.h"
#include "core/text/gbk.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Section and key names match in any case with surrounding spaces trimmed, so "[ server ]" matches
// "Server". Values are trimmed, and one pair of matching quotes is removed while a lone quote
// stays. Only the first "=" splits a line. Lines before any section, commented lines and lines
// without "=" are never found. LF, CR and CR LF all end a line.
TEST(IniValue, MatchesNamesInAnyCaseAndTakesTheFirstEntry) {
    const std::string ini = TextToBytes(
        "Top=before any section\r\n"
        "[Other]\r\n"
        "MapDir=other section\r\n"
        "[ server ]\r\n"
        ";DbFile=a comment\r\n"
        "  MAPDIR  =  C:\\mir\\map\\  \r\n"
        "MapDir=second, ignored\r\n"
        "Quoted=\"C:\\a b\"\r\n"
        "Single='x'\r\n"
        "Half=\"x\r\n"
        "Empty=\r\n"
        "Equals=D:\\a=b\\MapInfo.txt\r\n"
        "NoEquals\r\n"
        "Chinese=尸王殿\r\n"
        "LfEnded=lf\n"
        "CrEnded=cr\r"
        "[Server]\r\n"
        "Late=from a repeated section\r\n");
    struct Case {
        std::string_view Section, Key, Expected;
    };
    // A missing key, a missing section and an empty value all read as the same empty string.
    const Case cases[] = {
        {"Server", "MapDir", "C:\\mir\\map\\"},
        {"SERVER", "mapdir", "C:\\mir\\map\\"},
        {"Server", "Quoted", "C:\\a b"},
        {"Server", "Single", "x"},
        {"Server", "Half", "\"x"},
        {"Server", "Empty", ""},
        {"Server", "Equals", "D:\\a=b\\MapInfo.txt"},
        {"Server", "Chinese", "尸王殿"},
        {"Server", "LfEnded", "lf"},
        {"Server", "CrEnded", "cr"},
        {"Server", "DbFile", ""},
        {"Server", "NoEquals", ""},
        {"Server", "Top", ""},
        {"Server", "Late", ""},
        {"Other", "MapDir", "other section"},
        {"Missing", "MapDir", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniValue(ini, c.Section, c.Key), c.Expected) << c.Section << "/" << c.Key;
    }
}

TEST(IniValue, NamesEndingInBracketBytesAreReadAsCharacters) {
    // GBK writes 乚 as 81 5D and 亅 as 81 7C: the "]" byte must not close the section name.
    const std::string ini = TextToBytes("[乚]\r\n亅=1\r\n[Server]\r\nMapDir=乚\r\n");
    EXPECT_EQ(IniValue(ini, "乚", "亅"), "1");
    EXPECT_EQ(IniValue(ini, "Server", "MapDir"), "乚");
    // Empty input reads as empty, with no error.
    EXPECT_EQ(IniValue("", "Server", "MapDir"), "");
}

// Each write sets Server/<key> and changes nothing but that key's line, or the
// lines it adds; the value then reads back.
TEST(WithIniValue, ChangesOnlyTheKeysLineOrAddsWhatIsMissing) {
    struct Case {
        std::string_view What, Ini, Key, Value, Expected;
    };
    // Each case's What string states its rule. In the first case the rewritten line drops its old
    // spacing, takes the key as spelled by the caller, and stores the value in GBK.
    const Case cases[] = {
        {"the key's line is rewritten; other lines keep their blanks and non-GBK bytes",
         "; settings\n[Server]\nMapInfoFile=old\n  mapdir = C:\\old \n\n[Other]\nBad=\xFF\x81\n",
         "MapDir", "C:\\新\\",
         "; settings\n[Server]\nMapInfoFile=old\nMapDir=C:\\\xD0\xC2\\\n\n[Other]\nBad=\xFF\x81\n"},
        {"of repeated keys the first is replaced", "[Server]\r\nMapDir=A\r\nMapDir=B\r\n", "MapDir",
         "X", "[Server]\r\nMapDir=X\r\nMapDir=B\r\n"},
        {"a value with \"=\" replaces one with \"=\"",
         "[Server]\r\nMapInfoFile=D:\\a=b\\MapInfo.txt\r\n", "MapInfoFile", "E:\\x=y\\M.txt",
         "[Server]\r\nMapInfoFile=E:\\x=y\\M.txt\r\n"},
        {"CR LF and LF mixed: every other byte stays",
         "[Server]\nMapInfoFile=A\r\nDbFile=B\nMapDir=C\r\n", "DbFile", "X",
         "[Server]\nMapInfoFile=A\r\nDbFile=X\nMapDir=C\r\n"},
        {"an empty file gets the section", "", "MapDir", "x", "[Server]\r\nMapDir=x\r\n"},
        {"a key is added after the section's last entry, before the blank line",
         "[Server]\r\nDbFile=d\r\n\r\n[Other]\r\n", "MapDir", "x",
         "[Server]\r\nDbFile=d\r\nMapDir=x\r\n\r\n[Other]\r\n"},
        {"a last line without a line break gets the file's", "[Server]\nDbFile=d", "MapDir", "x",
         "[Server]\nDbFile=d\nMapDir=x\n"},
        {"an added section takes the file's line break", "[Other]\rA=1\r", "MapDir", "x",
         "[Other]\rA=1\r[Server]\rMapDir=x\r"},
        {"CR LF and LF mixed: an added key takes the file's first line break",
         "[Server]\nMapInfoFile=A\r\n", "MapDir", "X", "[Server]\nMapInfoFile=A\r\nMapDir=X\n"},
        {"a file without line breaks gets CR LF", "[Other]", "MapDir", "x",
         "[Other]\r\n[Server]\r\nMapDir=x\r\n"},
        {"of repeated sections the first takes the key", "[Server]\r\n[Server]\r\nMapDir=y\r\n",
         "MapDir", "x", "[Server]\r\nMapDir=x\r\n[Server]\r\nMapDir=y\r\n"},
        {"of repeated sections the first takes the key that only the second has",
         "[Server]\r\nMapDir=A\r\n[Server]\r\nDbFile=B\r\n", "DbFile", "C",
         "[Server]\r\nMapDir=A\r\nDbFile=C\r\n[Server]\r\nDbFile=B\r\n"},
        {"a key outside any section counts nowhere: a section is added", "MapDir=A\r\n", "MapDir",
         "X", "MapDir=A\r\n[Server]\r\nMapDir=X\r\n"},
    };
    // SCOPED_TRACE labels any failure with the case's rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<std::string> written = WithIniValue(c.Ini, "Server", c.Key, c.Value);
        EXPECT_EQ(written, c.Expected);
        // Reading the written text back ties the writer to the reader; value_or("") turns an
        // unexpected nullopt into a failed comparison instead of an exception.
        EXPECT_EQ(IniValue(written.value_or(""), "Server", c.Key), c.Value);
    }
}

// A CR or LF in the value, the key or the section is refused with nullopt, so no write can add
// lines such as a new "[Evil]" section.
TEST(WithIniValue, RefusesLineBreaks) {
    const std::string ini = "[Server]\r\nMapDir=a\r\n";
    EXPECT_EQ(WithIniValue(ini, "Server", "MapDir", "a\r\n[Evil]"), std::nullopt);
    EXPECT_EQ(WithIniValue(ini, "Server", "MapDir", "a\nb"), std::nullopt);
    EXPECT_EQ(WithIniValue(ini, "Server", "MapDir", "a\rb"), std::nullopt);
    EXPECT_EQ(WithIniValue(ini, "Server", "Map\nDir", "a"), std::nullopt);
    EXPECT_EQ(WithIniValue(ini, "Ser\nver", "MapDir", "a"), std::nullopt);
}

TEST(IniFile, WritesCreateTheFileAndReadBack) {
    TempFolder folder;
    const std::string path = folder.File("刷怪工具.ini");
    // Reading a file that does not exist yet gives an empty value.
    EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "");
    ASSERT_TRUE(WriteIniItem(path, "Server", "MapDir", "D:\\传奇\\Map\\"));
    ASSERT_TRUE(WriteIniItem(path, "Server", "DbFile", "D:\\db.txt"));
    EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "D:\\传奇\\Map\\");
    EXPECT_EQ(ReadIniItem(path, "Server", "DbFile"), "D:\\db.txt");
    // The first write creates the file with the section and CR LF breaks; the second is added
    // after the section's last entry.
    EXPECT_EQ(ReadBytes(path),
              TextToBytes("[Server]\r\nMapDir=D:\\传奇\\Map\\\r\nDbFile=D:\\db.txt\r\n"));
}

// A lone CR, mixed line breaks and bytes that are not valid GBK all survive a write that changes a
// single value.
TEST(IniFile, AWriteKeepsEveryOtherByteOfTheFile) {
    TempFolder folder;
    const std::string path =
        folder.Write("a.ini", "[Server]\nMapInfoFile=A\r\nDbFile=B\rMapDir=C\r\nBad=\xFF\x81");
    ASSERT_TRUE(WriteIniItem(path, "Server", "DbFile", "X"));
    EXPECT_EQ(ReadBytes(path), "[Server]\nMapInfoFile=A\r\nDbFile=X\rMapDir=C\r\nBad=\xFF\x81");
}

TEST(IniFile, AFileSavedAsUtf8IsReadAsSuchAndWrittenAsGbk) {
    // Runs once with an empty mark and once with the UTF-8 byte-order mark; after the write the
    // mark is gone and the whole file is GBK, and it still reads back the same value.
    for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without a byte-order mark" : "with a byte-order mark");
        TempFolder folder;
        const std::string path =
            folder.Write("a.ini", std::string(mark) + "[Server]\r\nMapDir=D:\\传奇\\Map\\\r\n");
        EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "D:\\传奇\\Map\\");
        ASSERT_TRUE(WriteIniItem(path, "Server", "DbFile", "怪物.txt"));
        EXPECT_EQ(ReadBytes(path),
                  TextToBytes("[Server]\r\nMapDir=D:\\传奇\\Map\\\r\nDbFile=怪物.txt\r\n"));
        EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "D:\\传奇\\Map\\");
    }
}

TEST(IniFile, AFailedWriteChangesNothing) {
    TempFolder folder;
    const std::string path = folder.Write("a.ini", "[Server]\r\nMapDir=old\r\n");
    // A refused value returns false before the file is touched, so the old bytes remain.
    EXPECT_FALSE(WriteIniItem(path, "Server", "MapDir", "two\r\nlines"));
    EXPECT_EQ(ReadBytes(path), "[Server]\r\nMapDir=old\r\n");
    // A folder in the file's place is neither read as empty nor replaced.
    EXPECT_FALSE(WriteIniItem(folder.Path(), "Server", "MapDir", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(PathFromText(folder.Path())));
    // A path under a folder that does not exist also returns false.
    EXPECT_FALSE(WriteIniItem(folder.File("missing") + kPathSeparator + "a.ini", "S", "K", "x"));
}

// A settings path that names no regular file reads as an empty file, at once.
TEST(IniFile, ReadsNothingFromWhatIsNoRegularFile) {
    TempFolder folder;
    // Each non-regular input is labelled by its What text when a read returns something.
    for (const auto& input : testing::NonRegularInputs(folder)) {
        EXPECT_EQ(ReadIniItem(input.Path, "Server", "MapDir"), "") << input.What;
    }
}

}  // namespace
}  // namespace kestrune
