// The map view: choosing a map until its view is painted, beside the floor of
// reading that map (see map_read_floor.h), and repainting the whole frame at every
// zoom. Only the part of the map in the frame may cost anything, so the repaint must
// cost the same for a small and a large map.
//
// The machine is shared: compare choosing and the floor in turn, best of many rounds:
//   map_view_bench --benchmark_filter='Floor|Choose' --benchmark_repetitions=15
//                  --benchmark_enable_random_interleaving=true
//                  --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <cstdlib>
#include <string>

#include "bench/map_read_floor.h"
#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"

namespace kestrune {
namespace {

// A window whose map list holds one map of side × side cells, trees scattered over it.
struct MapView : testing::WindowFixture {
    explicit MapView(int side)
        : MapPath(WriteMap("0.MAP", side, side,
                           [](int x, int y) { return (x * 7 + y * 13) % 31 == 0; })) {
        WriteSettings(WriteGbkFile("MapInfo.txt", "[0 比奇省]\r\n"),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        Open();
    }

    // Paints what the frame shows of the canvas, as a repaint of the screen does.
    void PaintFrame(QImage& frame) {
        Canvas& canvas = Controls().MapCanvas;
        const QRect shown = QRect(-canvas.pos(), frame.size()) & canvas.rect();
        canvas.render(&frame, QPoint(), QRegion(shown));
    }

    std::string MapPath;
};

void ZoomTo(Canvas& canvas, int notchesFromOne) {
    for (int i = 0; i < std::abs(notchesFromOne); ++i) {
        const QPointF at(1, 1);
        QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(),
                          QPoint(0, notchesFromOne > 0 ? 120 : -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
    }
}

void BM_ChooseMapToPainted(benchmark::State& state) {
    MapView view(static_cast<int>(state.range(0)));
    QImage frame(533, 440, QImage::Format_RGB32);
    for (auto _ : state) {
        view.Controls().MapList.clearSelection();
        view.Controls().MapList.setCurrentRow(-1);
        view.Controls().MapList.setCurrentRow(0);
        view.PaintFrame(frame);
    }
    if (view.State().CurrentMapEntry.empty()) {
        state.SkipWithError("the map was not shown");
    }
}
BENCHMARK(BM_ChooseMapToPainted)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MapReadFloor(benchmark::State& state) {
    const MapView view(static_cast<int>(state.range(0)));
    if (!ReadFlagBytes(view.MapPath)) {
        state.SkipWithError("the map file could not be mapped");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFlagBytes(view.MapPath));
    }
}
BENCHMARK(BM_MapReadFloor)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Arguments: the map's side in cells, and the zoom step from ×1 (-2 is ×1/4, 7 is ×16).
void BM_RepaintViewAtZoom(benchmark::State& state) {
    MapView view(static_cast<int>(state.range(0)));
    view.Controls().MapList.setCurrentRow(0);
    ZoomTo(view.Controls().MapCanvas, static_cast<int>(state.range(1)));
    QImage frame(533, 440, QImage::Format_RGB32);
    for (auto _ : state) {
        view.PaintFrame(frame);
    }
}
BENCHMARK(BM_RepaintViewAtZoom)
    ->ArgNames({"side", "zoom_step"})
    ->ArgsProduct({{1000, 4000}, {-2, 0, 3, 7}})
    ->Unit(benchmark::kMillisecond);

// A map of side × side cells with every layer of the server's world on: 60 gates
// leaving it, 60 arriving, 40 NPCs with their names, 30 guards and 12 start points with
// their safe zones, spread over it. Arguments as above.
void BM_RepaintViewWithEveryLayer(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    MapView view(side);
    // Cell i of a scattering of cells, "x y" or with another separator.
    const auto at = [side](int i, int salt, const char* separator = " ") {
        return std::to_string((i * 7919 + salt) % side) + separator +
               std::to_string((i * 104729 + salt * 31) % side);
    };
    std::string mapInfo = "[0 比奇省] MINE\r\n[1 其他]\r\n";
    std::string npcs;
    std::string guards;
    std::string starts;
    for (int i = 0; i < 60; ++i) {
        mapInfo += "0 " + at(i, 1) + " -> 1 5 5\r\n1 5 5 -> 0 " + at(i, 2) + "\r\n";
    }
    for (int i = 0; i < 40; ++i) {
        npcs += "商人" + std::to_string(i) + " 0 0 " + at(i, 3) + " 0 1\r\n";
    }
    for (int i = 0; i < 30; ++i) {
        guards += "卫士 0 [" + at(i, 4, ",") + "] : " + std::to_string(i % 8) + "\r\n";
    }
    for (int i = 0; i < 12; ++i) {
        starts += "0 " + at(i, 5) + "\r\n";
    }
    view.WriteGbkFile("MapInfo.txt", mapInfo);
    view.WriteGbkFile("Npcs.txt", npcs);
    view.WriteGbkFile("GuardList.txt", guards);
    view.WriteGbkFile("StartPoint.txt", starts);
    view.Open();
    view.Controls().MapList.setCurrentRow(0);
    ZoomTo(view.Controls().MapCanvas, static_cast<int>(state.range(1)));
    QImage frame(533, 440, QImage::Format_RGB32);
    for (auto _ : state) {
        view.PaintFrame(frame);
    }
    // MapInfo, StartPoint, Npcs and GuardList of the six files looked for.
    if (view.Controls().Status.PartText(kWorldFilesPart) != QStringLiteral("文件 4/6")) {
        state.SkipWithError("the world's files were not read");
    }
}
BENCHMARK(BM_RepaintViewWithEveryLayer)
    ->ArgNames({"side", "zoom_step"})
    ->ArgsProduct({{1000, 4000}, {-2, 0, 3, 7}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
