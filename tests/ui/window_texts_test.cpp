// The window's Chinese words for what core reports: why a map is not shown and a
// spawn's caption.
#include <QTest>
#include <string>

#include "ui/map_refusal_text.h"
#include "ui/spawn_caption.h"

using namespace kestrune;

namespace {

MapLoadResult Refused(MapRefusal refusal, std::int32_t claimedWidth = 0,
                      std::int32_t claimedHeight = 0) {
    MapLoadResult result;
    result.Refusal = refusal;
    result.Path = "/server/Map/地图.MAP";
    result.ClaimedWidth = claimedWidth;
    result.ClaimedHeight = claimedHeight;
    return result;
}

}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void mapRefusalTextNamesTheFileOrTheSize() {
        const struct {
            MapLoadResult Result;
            std::string Text;
        } cases[] = {
            {Refused(MapRefusal::None), ""},
            {Refused(MapRefusal::FileNotFound), "找不到地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::Unreadable), "无法读取地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::NotAMap), "不是地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::TooLarge, 16385, 1), "地图太大（16385 × 1）：最大 16384 × 16384"},
            {Refused(MapRefusal::TooLarge, 1, 65535), "地图太大（1 × 65535）：最大 16384 × 16384"},
            {Refused(MapRefusal::OutOfMemory), "内存不足，无法显示地图"},
        };
        for (const auto& c : cases) {
            QCOMPARE(MapRefusalText(c.Result), c.Text);
        }
    }

    void spawnCaptionHasTheMonsterAboveTheCountAsWritten() {
        QCOMPARE(SpawnCaption("鸡", "2.9"), std::string("鸡\r\n2.9只"));
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
