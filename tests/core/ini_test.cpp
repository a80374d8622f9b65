/*
 * Tests the INI helpers. IniValue reads one value from GBK-encoded INI bytes, and WithIniValue
 * returns those bytes with one value set, or std::nullopt. ReadIniItem and WriteIniItem apply them
 * to a file on disk. Inputs are built with TextToBytes, so names and values are matched as GBK
 * characters rather than single bytes, and the file tests compare the exact bytes written.
 */
#include "core/ini.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/gbk.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(IniValue, FollowsTheWindowsProfileRules) {
    // Section and key names match regardless of case and surrounding spaces, and the spaces around
    // a value are trimmed. A matching pair of double or single quotes is removed, but a lone quote
    // stays, and only the first "=" splits the line. The first of a repeated key wins. Lines
    // before any section, comment lines, lines without "=" and a later repeat of the section are
    // never searched.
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
        "Equals=a=b\r\n"
        "NoEquals\r\n"
        "Chinese=尸王殿\r\n"
        "[Server]\r\n"
        "Late=from a repeated section\r\n");
    struct Case {
        std::string_view Section, Key, Expected;
    };
    // A missing key, section or line reads as the empty string, the same as a key with an empty
    // value.
    const Case cases[] = {
        {"Server", "MapDir", "C:\\mir\\map\\"},
        {"SERVER", "mapdir", "C:\\mir\\map\\"},
        {"Server", "Quoted", "C:\\a b"},
        {"Server", "Single", "x"},
        {"Server", "Half", "\"x"},
        {"Server", "Empty", ""},
        {"Server", "Equals", "a=b"},
        {"Server", "Chinese", "尸王殿"},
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
    // Empty INI bytes also give the empty string.
    EXPECT_EQ(IniValue("", "Server", "MapDir"), "");
}

TEST(WithIniValue, ChangesOnlyTheKeysLine) {
    // Only the Server section's MapDir line changes. The key is found regardless of case and
    // spaces and rewritten in the spelling passed, with no spaces and the value in GBK. The "\n"
    // breaks and the invalid GBK bytes in another section pass through unchanged.
    const std::string ini =
        "; settings\n[Server]\nMapInfoFile=old\n  mapdir = C:\\old \n\n[Other]\nBad=\xFF\x81\n";
    EXPECT_EQ(
        WithIniValue(ini, "Server", "MapDir", "C:\\新\\"),
        "; settings\n[Server]\nMapInfoFile=old\nMapDir=C:\\\xD0\xC2\\\n\n[Other]\nBad=\xFF\x81\n");
}

TEST(WithIniValue, AddsWhatIsMissing) {
    struct Case {
        std::string_view Ini, Expected;
    };
    // New lines take the file's own break, "\n" or "\r", and "\r\n" when the file has none. A
    // missing section goes at the end, and a last line without a break gets one first.
    const Case cases[] = {
        {"", "[Server]\r\nMapDir=x\r\n"},
        // The key goes after the section's last entry, before the blank line.
        {"[Server]\r\nDbFile=d\r\n\r\n[Other]\r\n",
         "[Server]\r\nDbFile=d\r\nMapDir=x\r\n\r\n[Other]\r\n"},
        {"[Server]\nDbFile=d", "[Server]\nDbFile=d\nMapDir=x\n"},
        {"[Other]\rA=1\r", "[Other]\rA=1\r[Server]\rMapDir=x\r"},
        {"[Other]", "[Other]\r\n[Server]\r\nMapDir=x\r\n"},
        // Of repeated sections the first one takes the key.
        {"[Server]\r\n[Server]\r\nMapDir=y\r\n",
         "[Server]\r\nMapDir=x\r\n[Server]\r\nMapDir=y\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithIniValue(c.Ini, "Server", "MapDir", "x"), c.Expected) << c.Ini;
    }
}

TEST(WithIniValue, WritesTheFirstOfRepeatedKeys) {
    // Only the first MapDir changes, the same one IniValue reads.
    EXPECT_EQ(WithIniValue("[Server]\r\nMapDir=a\r\nMapDir=b\r\n", "Server", "MapDir", "x"),
              "[Server]\r\nMapDir=x\r\nMapDir=b\r\n");
}

TEST(WithIniValue, RefusesLineBreaks) {
    // A line break in the value, key or section would start new lines or sections in the file, so
    // each case gives std::nullopt instead of an INI.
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
    // Reading a file that does not exist gives the empty string, and the first write creates it.
    // The second write keeps the first item and adds its key after it, in GBK with "\r\n" breaks.
    EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "");
    ASSERT_TRUE(WriteIniItem(path, "Server", "MapDir", "D:\\传奇\\Map\\"));
    ASSERT_TRUE(WriteIniItem(path, "Server", "DbFile", "D:\\db.txt"));
    EXPECT_EQ(ReadIniItem(path, "Server", "MapDir"), "D:\\传奇\\Map\\");
    EXPECT_EQ(ReadIniItem(path, "Server", "DbFile"), "D:\\db.txt");
    EXPECT_EQ(ReadBytes(path),
              TextToBytes("[Server]\r\nMapDir=D:\\传奇\\Map\\\r\nDbFile=D:\\db.txt\r\n"));
}

TEST(IniFile, AFailedWriteChangesNothing) {
    TempFolder folder;
    const std::string path = folder.Write("a.ini", "[Server]\r\nMapDir=old\r\n");
    // A value with a line break is refused, and the file's bytes stay as they were.
    EXPECT_FALSE(WriteIniItem(path, "Server", "MapDir", "two\r\nlines"));
    EXPECT_EQ(ReadBytes(path), "[Server]\r\nMapDir=old\r\n");
    // A folder in the file's place is neither read as empty nor replaced.
    EXPECT_FALSE(WriteIniItem(folder.Path(), "Server", "MapDir", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(PathFromText(folder.Path())));
    // A path inside a missing folder fails rather than creating the folder.
    EXPECT_FALSE(WriteIniItem(folder.File("missing") + kPathSeparator + "a.ini", "S", "K", "x"));
}

}  // namespace
}  // namespace kestrune
