/*
 * Builds the benchmarks' real-size server. For each size group it writes that many map files of
 * random walls into its temporary folder and records each map's list entry, path, size and the
 * total bytes written. It then draws kLines spawn lines spread over the maps in turn. One
 * generator seeded with 160 drives both the walls and the lines, so each run yields the same
 * server. Shared builds a single instance on first use, and Data gives the checker the maps and
 * monsters.
 */
#include "bench/real_size_server.h"

#include <cmath>
#include <filesystem>
#include <random>

#include "core/files/paths.h"
#include "tools/map_file_writer.h"

namespace kestrune {

namespace {

// 4 fields of 800 × 800, 20 caves of 400 × 300 and 136 rooms of 140 × 140: 160 maps,
// 91 MB in 12-byte records.
constexpr RealSizeServer::MapSize kSizes[] = {{4, 800, 800}, {20, 400, 300}, {136, 140, 140}};

}  // namespace

RealSizeServer::RealSizeServer()
    : Monsters({"鸡", "鹿", "羊", "骷髅", "骷髅战士", "沃玛战士", "半兽人", "钳虫", "祖玛卫士",
                "红蛇", "虎蛇", "洞蛆", "毒蜘蛛", "森林雪人", "多钩猫"}) {
    std::mt19937 random(160);
    int index = 0;
    for (const MapSize& size : kSizes) {
        for (int i = 0; i < size.Maps; ++i, ++index) {
            const std::string name = "M" + std::to_string(index);
            MapItems.push_back("[" + name + " 地图" + std::to_string(index) + "] FIGHT");
            // Hills of wall in waves, and scattered single walls.
            const double phase = index * 0.7;
            const auto blocked = [&](int x, int y) {
                const double wave =
                    std::sin(x / 19.0 + phase) + std::sin(y / 13.0) + std::sin((x + y) / 29.0);
                // The random draw happens only where the wave is low enough, which ties the walls
                // to the order of the draws.
                return wave > 1.3 || random() % 12 == 0;
            };
            const std::string path =
                Folder.Write(name + ".map",
                             tools::MapFileBytes(static_cast<std::uint16_t>(size.Width),
                                                 static_cast<std::uint16_t>(size.Height), blocked));
            MapFiles.push_back(path);
            Bytes += std::filesystem::file_size(PathFromText(path));
            Sizes.push_back(size);
        }
    }
    for (int line = 0; line < kLines; ++line) {
        const auto map = static_cast<std::size_t>(line % static_cast<int>(MapFiles.size()));
        // Coordinates stay inside the map: below(140) gives 0 to 139.
        const auto below = [&](int bound) { return std::to_string(random() % bound); };
        Lines.push_back("M" + std::to_string(map) + " " + below(Sizes[map].Width) + " " +
                        below(Sizes[map].Height) + " " + Monsters[random() % Monsters.size()] +
                        " " + below(51) + " " + std::to_string(1 + random() % 40) + " " +
                        std::to_string(1 + random() % 60));
    }
}

const RealSizeServer& RealSizeServer::Shared() {
    static const RealSizeServer server;
    return server;
}

ServerData RealSizeServer::Data() const {
    ServerData data;
    data.SetMaps(MapItems, Folder.Path() + kPathSeparator);
    data.SetMonsters(Monsters);
    return data;
}

}  // namespace kestrune
