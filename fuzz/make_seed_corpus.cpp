// Writes the fuzz targets' seed corpora: small, real-looking inputs of each
// kind, so that fuzzing starts from files an admin actually has.
//
//   make_seed_corpus FOLDER
//
// makes FOLDER/<target>/ for each target and fills it; files already there
// are replaced.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/gbk.h"
#include "tools/map_file_writer.h"

namespace {

namespace fs = std::filesystem;
using kestrune::TextToBytes;
using kestrune::tools::kFourteenByteRecords;
using kestrune::tools::kThirtySixByteRecords;
using kestrune::tools::MapFileBytes;

// Name becomes the file name inside the target's folder, and Bytes becomes that file's exact
// content.
struct Seed {
    std::string Name;
    std::string Bytes;
};

// Inputs of targets that take several texts hold them separated by NUL bytes.
std::string Fields(std::initializer_list<std::string_view> fields) {
    std::string joined;
    for (std::string_view field : fields) {
        joined += field;
        joined += '\0';
    }
    // Fields({"a", "b"}) gives "a\0b", matching SplitFields, where the last field takes all that
    // remains.
    joined.pop_back();  // no separator after the last field
    return joined;
}

// Walls of the back layer round the edge, of the front layer on the middle row and column.
bool Ring(int x, int y) {
    return x == 0 || y == 0;
}
bool Cross(int x, int y) {
    return x == 2 || y == 1;
}

std::vector<Seed> MapSeeds() {
    const auto none = [](int, int) { return false; };
    // The header says 4 by 4, but the bytes stop at 52 + 9 * 12 = 160; with 12-byte records that
    // is nine of the sixteen cells.
    std::string lyingLarger = MapFileBytes(4, 4, none).substr(0, 52 + 9 * 12);
    // The extra 84 bytes are 0x80, with bit 7 set, so a reader that strays into them sees wall
    // flags.
    std::string lyingSmaller = MapFileBytes(3, 3, none) + std::string(7 * 12, '\x80');
    // Byte 0 is the low byte of the width, so the header now claims 2 columns while the records
    // for 3 by 3 remain.
    lyingSmaller[0] = 2;
    // truncated_record stops 7 bytes into the sixth of six 12-byte records; header_only_28 ends
    // just before header byte 28, which names the record kind.
    return {
        {"one_cell", MapFileBytes(1, 1, none)},
        {"two_by_three", MapFileBytes(2, 3, [](int x, int y) { return x == 1 && y == 1; })},
        {"checker_8x8", MapFileBytes(8, 8, [](int x, int y) { return (x + y) % 2 == 0; })},
        {"diagonal_9x5", MapFileBytes(9, 5, [](int x, int y) { return x == y; })},
        {"walled_33x7",
         MapFileBytes(33, 7, [](int x, int y) { return x == 0 || y == 0 || x == 32; })},
        {"rooms_40x30",
         MapFileBytes(40, 30, [](int x, int y) { return x % 10 == 0 || y % 7 == 0; })},
        {"no_cells", MapFileBytes(0, 0, none)},
        {"header_says_larger", lyingLarger},
        {"header_says_smaller", lyingSmaller},
        {"truncated_record", MapFileBytes(3, 2, none).substr(0, 52 + 5 * 12 + 7)},
        {"header_only_28", MapFileBytes(1, 1, none).substr(0, 28)},
        {"kind_24_front_walls", MapFileBytes(9, 7, {0x24, 12}, Ring, Cross)},
        {"kind_14_front_walls", MapFileBytes(9, 7, kFourteenByteRecords, Ring, Cross)},
        {"kind_36_front_walls", MapFileBytes(9, 7, kThirtySixByteRecords, Ring, Cross)},
        {"kind_14_trailing_bytes",
         MapFileBytes(5, 3, kFourteenByteRecords, Ring, Cross) + "\x80\x80\x80"},
        {"kind_36_one_record_short",
         MapFileBytes(3, 3, kThirtySixByteRecords, Ring, Cross).substr(0, 52 + 8 * 36)},
        {"kind_14_as_12", MapFileBytes(4, 4, {0x24, 14}, Ring, Cross)},
    };
}

// MapInfo lines as servers have them: map items with TABs, "|" and ">" names,
// Chinese titles in GBK, and the connection and comment lines around them.
const std::vector<std::string_view> kMapInfoLines = {
    ";地图信息 MapInfo",
    "[0 比奇省] SAFE MINIMAP(101)",
    "[3\t盟重省]\tSAFE FIGHT",
    "[D2001|D2001 赤月峡谷一层] MINE",
    "[R001>沙巴克 沙巴克皇宫] CASTLE",
    "[A01|B07>C 神秘洞穴\t1]",
    "  [ 7 Hill]  ",
    "x [B>A Hill] y",
    "0 330 330 -> 0100 15 15",
    "[7]",
    "] [6 G] y",
};

// The lines cover a name padded with spaces, an empty first field, and a line with no semicolon at
// all.
const std::vector<std::string_view> kMonsterLines = {
    "鸡;5;1;0;0;10;0", "骷髅战士;33;10;0;1;20;0", " Hen ;1;2", ";no name", "祖玛卫士",
};

// Every line, the last included, gets a break, so these files end with one;
// gbk_lf_bad_byte_no_last_break appends a line that has none.
std::string JoinLines(const std::vector<std::string_view>& lines, std::string_view lineBreak) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += lineBreak;
    }
    return text;
}

std::vector<Seed> ListSeeds() {
    // The UTF-8 seed keeps its text unconverted after the mark. The UTF-16 seeds are built by hand
    // with explicit byte counts because they hold NUL bytes, at which a plain C-string constructor
    // would stop.
    return {
        {"mapinfo_crlf", TextToBytes(JoinLines(kMapInfoLines, "\r\n"))},
        {"mapinfo_lf", TextToBytes(JoinLines(kMapInfoLines, "\n"))},
        {"mapinfo_utf8_bom", "\xEF\xBB\xBF" + JoinLines(kMapInfoLines, "\r\n")},
        {"monsters_crlf", TextToBytes(JoinLines(kMonsterLines, "\r\n"))},
        {"monsters_cr", TextToBytes(JoinLines(kMonsterLines, "\r"))},
        {"monsters_utf16le", std::string("\xFF\xFE;\0\xD4\x6B\r\0\n\0\0\0\x3D\xD8", 14)},
        {"mapinfo_utf16be", std::string("\xFE\xFF\0[\0"
                                        "0\0 \x6B\xD4\0]\0\n\xDC\x00",
                                        16)},
    };
}

std::vector<Seed> MapEntrySeeds() {
    std::vector<Seed> seeds;
    const std::string_view folders[] = {"D:\\MirServer\\Mir200\\Map\\", "/srv/mir200/map/",
                                        "X:\\maps"};
    for (std::size_t i = 0; i < kMapInfoLines.size(); ++i) {
        // Three folder styles take turns: one ending in a backslash, one ending in a slash, and
        // one with no trailing separator.
        const std::string_view folder = folders[i % std::size(folders)];
        // The item is the whole MapInfo line in GBK, not only its bracketed part, and it follows
        // the folder after one NUL byte, as map_entry_fuzzer splits it.
        seeds.push_back(
            {"item_" + std::to_string(i), Fields({folder, TextToBytes(kMapInfoLines[i])})});
    }
    return seeds;
}

std::vector<Seed> IniSeeds() {
    const std::string settings = TextToBytes(
        "[Server]\r\n"
        "MapInfoFile=D:\\MirServer\\Mir200\\Envir\\MapInfo.txt\r\n"
        "DbFile=D:\\数据\\Monster.txt\r\n"
        "MapDir=D:\\MirServer\\Mir200\\Map\\\r\n");
    // The file holds a key before any section, a lower-case section, a blank-padded quoted value,
    // a repeated key, a CR-only break, a value containing "=", and a repeated section.
    const std::string messy = TextToBytes(
        "MapDir=before any section\n"
        "[server]\r\n"
        " mapdir = \"D:\\Map\\\" \n"
        "MapDir=second\r\n"
        "[Other]\rKey=a=b\r\n"
        "[Server]\nDbFile=duplicate section\n");
    // Each seed holds section, key, value and file, in the ini fuzzer's field order. In
    // empty_file, the file field is empty, so the seed ends with the NUL after the value.
    return {
        {"settings", Fields({"Server", "MapDir", "E:\\新服\\Map\\", settings})},
        {"settings_new_key", Fields({"Server", "Language", "中文", settings})},
        {"messy", Fields({"Server", "MapDir", "/srv/map/", messy})},
        {"new_section", Fields({"Window", "Left", "10", messy})},
        {"empty_file", Fields({"Server", "DbFile", "x;y=z", ""})},
    };
}

std::vector<Seed> GbkSeeds() {
    return {
        {"chinese", TextToBytes("比奇省 盟重省 沙巴克 祖玛卫士")},
        {"mixed", TextToBytes("[0 比奇乚城] 1 2 亅窟 € ©")},
        {"four_byte", TextToBytes("𠀀 emoji 😀 and ÿ")},
        {"broken", std::string("\x81\x30\xB1\xC8\x81\xFF\x80\xFF", 8)},
        {"cut_off", TextToBytes("比奇").substr(0, 3)},
    };
}

std::vector<Seed> SpawnFileSeeds() {
    const std::vector<std::string_view> lines = {
        ";[0 比奇省]", "0 330 268 鸡 10 20 1",         "0\t100\t50\t鹿 \t5 3 8 0", "",
        ";祖玛寺庙",   "D021  12 34 骷髅战士 5 1 60 1"};
    using namespace std::string_literals;
    // The s suffix builds std::string literals, so the embedded NULs of the UTF-16 seed are kept.
    return {
        {"gbk_crlf", TextToBytes(JoinLines(lines, "\r\n"))},
        {"gbk_lf_bad_byte_no_last_break", TextToBytes(JoinLines(lines, "\n")) + "3 1 1 \xFF 1 1 1"},
        {"mixed_breaks", TextToBytes("a\r\nb\nc\rd\n\n")},
        {"utf8_bom", "\xEF\xBB\xBF" + JoinLines(lines, "\r\n")},
        {"utf16le_bom",
         "\xFF\xFE"
         "0\0 \0\x21\x9E\r\0\n\0;\0"s},
    };
}

bool WriteSeeds(const fs::path& folder, const std::vector<Seed>& seeds) {
    fs::create_directories(folder);
    for (const Seed& seed : seeds) {
        // Opened in binary mode so line breaks are written unchanged, and with trunc so an
        // existing seed of the same name is replaced.
        std::ofstream out(folder / seed.Name, std::ios::binary | std::ios::trunc);
        out.write(seed.Bytes.data(), static_cast<std::streamsize>(seed.Bytes.size()));
        // A failed open also ends here, because writing to a failed stream leaves it failed.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.Name).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // The && chain stops at the first folder that cannot be written, so later targets get no
    // seeds; create_directories throws instead of returning false.
    const bool written =
        WriteSeeds(root / "map_grid", MapSeeds()) &&
        WriteSeeds(root / "map_entry", MapEntrySeeds()) &&
        WriteSeeds(root / "list_lines", ListSeeds()) && WriteSeeds(root / "ini", IniSeeds()) &&
        WriteSeeds(root / "gbk", GbkSeeds()) && WriteSeeds(root / "spawn_file", SpawnFileSeeds());
    return written ? 0 : 1;
}
