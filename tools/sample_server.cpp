// Writes a small game server for trying Kestrune without a real one:
//   <folder>/MIR200/Envir/MapInfo.txt   the map list (GBK)
//   <folder>/MIR200/Map/*.map           three maps in the server's ".MAP" format
//   <folder>/Monster.txt                a monster table export (GBK)
// The maps are drawn from fixed seeds, so every build writes the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/paths.h"
#include "core/files/whole_file_write.h"
#include "core/text/gbk.h"
#include "tools/map_file_writer.h"

namespace {

using kestrune::JoinPath;

// Plain items, an item with a TAB, and one with "|" (a map name of its own on the
// cave's file), between comments and map links as real MapInfo files have them.
constexpr std::string_view kMapInfo =
    ";Kestrune 示例服务器：地图信息\r\n"
    ";地图文件 地图名称 属性\r\n"
    "[0 比奇省]\r\n"
    "[D021\t毒蛇山谷] FIGHT DARK\r\n"
    "[R001 比奇王宫] SAFE\r\n"
    "[D022|D021 毒蛇山谷二层] FIGHT DARK\r\n"
    "\r\n"
    ";地图连接\r\n"
    "0 330 270 -> D021 150 98\r\n"
    "0 520 140 -> R001 20 15\r\n";

// Name;Race;Level;Exp;HP — the export keeps the table's columns after the name.
constexpr std::string_view kMonsters =
    "鸡;0;1;2;5\r\n"
    "鹿;0;3;8;15\r\n"
    "羊;0;4;10;18\r\n"
    "多钩猫;81;7;35;40\r\n"
    "钉耙猫;81;8;40;45\r\n"
    "半兽人;81;10;55;60\r\n"
    "森林雪人;81;12;80;90\r\n"
    "毒蜘蛛;81;14;95;100\r\n"
    "骷髅;81;15;110;120\r\n"
    "骷髅战士;81;18;150;180\r\n"
    "洞蛆;81;16;120;130\r\n"
    "红蛇;81;17;130;140\r\n"
    "虎蛇;81;19;160;170\r\n"
    "沃玛战士;81;22;220;250\r\n";

// A small deterministic random source, the same on every platform.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : State_(seed) {}
    int Below(int bound) {
        State_ = State_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((State_ >> 33) % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t State_;
};

class Grid {
public:
    Grid(int width, int height) : Width_(width), Height_(height), Cells_(Size(), false) {}
    int Width() const { return Width_; }
    int Height() const { return Height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width_ && y < Height_; }
    bool Blocked(int x, int y) const { return !Inside(x, y) || Cells_[Index(x, y)]; }
    void Set(int x, int y, bool blocked) {
        if (Inside(x, y)) {
            Cells_[Index(x, y)] = blocked;
        }
    }
    void Fill(int left, int top, int right, int bottom, bool blocked) {
        for (int x = left; x <= right; ++x) {
            for (int y = top; y <= bottom; ++y) {
                Set(x, y, blocked);
            }
        }
    }
    void Border(int thickness) {
        Fill(0, 0, Width_ - 1, thickness - 1, true);
        Fill(0, Height_ - thickness, Width_ - 1, Height_ - 1, true);
        Fill(0, 0, thickness - 1, Height_ - 1, true);
        Fill(Width_ - thickness, 0, Width_ - 1, Height_ - 1, true);
    }
    void Disc(int cx, int cy, int rx, int ry) {
        for (int x = cx - rx; x <= cx + rx; ++x) {
            for (int y = cy - ry; y <= cy + ry; ++y) {
                const double dx = double(x - cx) / rx;
                const double dy = double(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    Set(x, y, true);
                }
            }
        }
    }
    std::string MapBytes() const {
        return kestrune::tools::MapFileBytes(static_cast<std::uint16_t>(Width_),
                                             static_cast<std::uint16_t>(Height_),
                                             [this](int x, int y) { return Blocked(x, y); });
    }

private:
    std::size_t Size() const { return static_cast<std::size_t>(Width_) * Height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Width_ + x; }

    int Width_;
    int Height_;
    std::vector<bool> Cells_;
};

// A field with a river and two bridges, a walled town with gates, a lake and trees.
Grid Field() {
    Grid field(700, 500);
    for (int x = 0; x < field.Width(); ++x) {
        const bool bridge = (x >= 150 && x < 162) || (x >= 330 && x < 342);
        const int middle = static_cast<int>(250 + 60 * std::sin(x / 70.0));
        if (!bridge) {
            field.Fill(x, middle - 6, x, middle + 6, true);
        }
    }
    field.Fill(420, 60, 640, 62, true);
    field.Fill(420, 218, 640, 220, true);
    field.Fill(420, 60, 422, 220, true);
    field.Fill(638, 60, 640, 220, true);
    field.Fill(524, 60, 536, 62, false);    // north gate
    field.Fill(524, 218, 536, 220, false);  // south gate
    field.Fill(420, 134, 422, 146, false);  // west gate
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int left = 440 + column * 50;
            const int top = 80 + row * 45;
            field.Fill(left, top, left + 25, top + 20, true);
        }
    }
    field.Disc(150, 390, 60, 35);
    Seeded random(700500);
    for (int tree = 0; tree < 420; ++tree) {
        const int x = random.Below(field.Width());
        const int y = random.Below(field.Height());
        const bool inTown = x > 410 && x < 650 && y > 50 && y < 230;
        if (!inTown) {
            const int radius = 2 + random.Below(5);
            field.Disc(x, y, radius, radius);
        }
    }
    field.Border(2);
    return field;
}

// A cave of winding passages: random rock smoothed by the usual neighbour rule.
Grid Cave() {
    Grid cave(300, 200);
    Seeded random(300200);
    for (int x = 0; x < cave.Width(); ++x) {
        for (int y = 0; y < cave.Height(); ++y) {
            cave.Set(x, y, random.Below(100) < 45);
        }
    }
    for (int round = 0; round < 5; ++round) {
        Grid smoothed = cave;
        for (int x = 0; x < cave.Width(); ++x) {
            for (int y = 0; y < cave.Height(); ++y) {
                int rock = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        rock += cave.Blocked(x + dx, y + dy) ? 1 : 0;
                    }
                }
                smoothed.Set(x, y, rock >= 5);
            }
        }
        cave = smoothed;
    }
    cave.Border(3);
    return cave;
}

// A hall with walls and two rows of pillars.
Grid Room() {
    Grid room(40, 30);
    room.Border(2);
    for (int x = 8; x < 36; x += 8) {
        room.Fill(x, 9, x + 1, 10, true);
        room.Fill(x, 19, x + 1, 20, true);
    }
    return room;
}

bool Write(const std::string& path, std::string_view bytes) {
    const kestrune::WriteOutcome outcome = kestrune::WriteWholeFile(path, bytes);
    if (!outcome.Ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(),
                     outcome.Error.message().c_str());
    }
    return outcome.Ok;
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(kestrune::PathFromText(path), error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), error.message().c_str());
    }
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string server = JoinPath(argv[1], "MIR200");
    const std::string envir = JoinPath(server, "Envir");
    const std::string maps = JoinPath(server, "Map");
    const bool written =
        MakeFolder(envir) && MakeFolder(maps) &&
        Write(JoinPath(envir, "MapInfo.txt"), kestrune::TextToBytes(kMapInfo)) &&
        Write(JoinPath(argv[1], "Monster.txt"), kestrune::TextToBytes(kMonsters)) &&
        Write(JoinPath(maps, "0.map"), Field().MapBytes()) &&
        Write(JoinPath(maps, "d021.map"), Cave().MapBytes()) &&
        Write(JoinPath(maps, "r001.map"), Room().MapBytes());
    return written ? 0 : 1;
}
