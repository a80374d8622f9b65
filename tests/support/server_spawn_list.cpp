/*
 * Builds the spawn list deterministically: ListLine derives each line from its index alone, and
 * ServerSpawnListBytes joins the lines with LF, so equal line counts always give equal bytes.
 */
#include "tests/support/server_spawn_list.h"

#include <array>
#include <string_view>

#include "core/text/gbk.h"

namespace kestrune::testing {

namespace {

constexpr std::array<std::string_view, 6> kMaps = {"0", "1", "3", "D001", "D021", "D2013"};
constexpr std::array<std::string_view, 7> kMonsters = {"鸡",     "鹿",       "稻草人",  "骷髅",
                                                       "半兽人", "沃玛战士", "祖玛卫士"};
constexpr std::array<std::string_view, 4> kSeparators = {" ", "\t", " \t", "  "};

// Line `i`: a comment every 50 lines, an empty line now and then, else a spawn line
// whose fields are map, x, y, monster, range, count, minutes and a flag.
std::string ListLine(std::size_t i) {
    if (i == kServerListBadByteLine) {
        return TextToBytes(";坏") + "\xFF" + TextToBytes("字节");
    }
    if (i % 50 == 0) {
        return TextToBytes(";比奇省 第" + std::to_string(i / 50) + "组");
    }
    // Empty lines fall at 13, 110, 207 and so on.
    if (i % 97 == 13) {
        return "";
    }
    std::string line;
    const std::string fields[] = {std::string(kMaps[i % kMaps.size()]),
                                  std::to_string(100 + i % 500),
                                  std::to_string(200 + i * 7 % 400),
                                  std::string(kMonsters[i % kMonsters.size()]),
                                  std::to_string(i % 30),
                                  std::to_string(1 + i % 20),
                                  std::to_string(1 + i % 60),
                                  std::to_string(i % 2)};
    for (std::size_t field = 0; field < std::size(fields); ++field) {
        if (field > 0) {
            // The separator depends on both line and field, so across lines each kind appears in
            // every field position.
            line += kSeparators[(i + field) % kSeparators.size()];
        }
        line += fields[field];
    }
    return TextToBytes(line);
}

}  // namespace

std::string ServerSpawnListBytes(std::size_t lines) {
    std::string bytes;
    for (std::size_t i = 0; i < lines; ++i) {
        bytes += ListLine(i);
        if (i + 1 < lines) {
            bytes += '\n';
        }
    }
    return bytes;
}

}  // namespace kestrune::testing
