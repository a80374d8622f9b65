// A whole session from start-up: choose a map and a monster, place spawns on two
// maps, save the list, then clear it.
#include <QTest>
#include <filesystem>

#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// The GBK bytes of the Chinese words of the session.
const std::string kBiqi = "\xb1\xc8\xc6\xe6\xca\xa1";                 // 比奇省
const std::string kSnakeValley = "\xb6\xbe\xc9\xdf\xc9\xbd\xb9\xc8";  // 毒蛇山谷
const std::string kHen = "\xbc\xa6";                                  // 鸡
const std::string kDeer = "\xc2\xb9";                                 // 鹿

// The server's files as a server keeps them: GBK, with more on each line than the
// lists take.
constexpr std::string_view kMapInfo =
    "; 地图\r\n"
    "[0 比奇省] 1 1\r\n"
    "[D021 毒蛇山谷] 2 2\r\n";
constexpr std::string_view kMonsters = "鸡;1;1\r\n鹿;1;2\r\n";

void Type(NumberField& field, const char* text) {
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
}

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void aSessionSavesTheSpawnFileThenClearsIt() {
        WindowFixture fixture;
        fixture.WriteMap("0.MAP", 300, 200);
        fixture.WriteMap("D021.MAP", 150, 120, [](int x, int) { return x > 100; });
        fixture.WriteSettings(fixture.WriteGbkFile("MapInfo.txt", kMapInfo),
                              fixture.WriteGbkFile("Monster.txt", kMonsters),
                              fixture.Folder().Path() + std::string(1, kPathSeparator));
        MainWindow& window = fixture.Open();
        WindowControls& controls = fixture.Controls();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(controls.MapList.count(), 2);
        QCOMPARE(controls.MonsterList.count(), 2);

        ChooseItem(controls.MapList, 0);
        ChooseItem(controls.MonsterList, 0);
        PressCanvas(controls.MapCanvas, 100, 50);
        Type(controls.RangeField, "5");
        Type(controls.CountField, "3");
        Type(controls.TimeField, "15");
        PressCanvas(controls.MapCanvas, 20, 30);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[0 比奇省]      总计刷新怪物数量：13只"));
        ChooseItem(controls.MapList, 1);
        ChooseItem(controls.MonsterList, 1);
        PressCanvas(controls.MapCanvas, 40, 60);

        TempFolder targets;
        const std::string path = targets.File("spawns.txt");
        fixture.Dialogs.FileAnswers.push_back(path);
        Click(controls.SaveButton);
        std::string expected = ";[0 " + kBiqi + "]\r\n";
        expected += "0 100 50 " + kHen + " 10 10 8\r\n";
        expected += "0 20 30 " + kHen + " 5 3 15\r\n";
        expected += ";[D021 " + kSnakeValley + "]\r\n";
        expected += "D021 40 60 " + kDeer + " 5 3 15\r\n";
        QCOMPARE(ReadBytes(path), expected);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[D021 毒蛇山谷]      总计刷新怪物数量：3只"));

        const std::string list = EditText(controls.SpawnList);
        fixture.Dialogs.MessageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
        Click(controls.ClearButton);
        QCOMPARE(EditText(controls.SpawnList), list);
        Click(controls.ClearButton);
        QCOMPARE(EditText(controls.SpawnList), std::string());

        fixture.Dialogs.FileAnswers.push_back(path);
        Click(controls.SaveButton);
        QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{0});
        // The total is that of the list, which holds no spawn now.
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[D021 毒蛇山谷]      总计刷新怪物数量：0只"));
        // The map item keeps its header line.
        PressCanvas(controls.MapCanvas, 10, 10);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[D021 毒蛇山谷]      总计刷新怪物数量：3只"));
        QCOMPARE(EditText(controls.SpawnList), std::string("D021 10 10 鹿 5 3 15\r\n"));
        // The two questions of the clears, and no other message.
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
    }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
