// The first start: with no settings the map frame shows one next step, choosing the
// server's folder, which fills the three paths from what the folder holds.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/config/settings.h"
#include "core/files/paths.h"
#include "tests/support/comparable_paths.h"
#include "tests/ui/support/window_fixture.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// One map line, so a filled map list holds exactly one entry.
constexpr char kMapInfo[] = "[0 比奇省]\r\n";

// A server as the servers lay it out: MIR200/Envir, MIR200/Map, and beside MIR200 the
// monster table's export, when `withMonsters`.
struct ServerFolder : WindowFixture {
    // The folders use the servers' own letter case, Envir and Map; the monster table lies beside
    // MIR200, not inside it.
    explicit ServerFolder(bool withMonsters) {
        for (const char* folder : {"MIR200/Envir", "MIR200/Map"}) {
            // u8path reads the fixture's UTF-8 path as UTF-8, whatever the platform's narrow
            // encoding.
            std::filesystem::create_directories(std::filesystem::u8path(Folder().File(folder)));
        }
        mapInfo = WriteGbkFile("MIR200/Envir/MapInfo.txt", kMapInfo);
        // A 40 × 30 map file for map 0, the one map kMapInfo defines.
        WriteMap("MIR200/Map/0.map", 40, 30);
        if (withMonsters) {
            monsters = WriteGbkFile("Monster.txt", "鸡;1\r\n");
        }
        // The window opens only after every file exists, so choosing a folder finds them.
        Open();
    }

    // Looked up by object name and dereferenced without a check, so the guide must exist in the
    // window.
    QWidget& Guide() { return *Window().findChild<QWidget*>(QStringLiteral("firstStartGuide")); }
    QPushButton& ChooseButton() {
        return *Window().findChild<QPushButton*>(QStringLiteral("chooseServerFolder"));
    }
    // The text of the status bar's total part, as UTF-8.
    std::string StatusText() { return Utf8(Controls().Status.PartText(kTotalPart)); }

    std::string mapInfo;
    std::string monsters;
};

}  // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    void theServerFolderFillsTheThreePaths_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the folder holding Envir and Map") << "MIR200";
        QTest::newRow("Envir itself") << "MIR200/Envir";
    }

    void theServerFolderFillsTheThreePaths() {
        QFETCH(QString, chosen);
        ServerFolder server(true);
        QVERIFY(!server.Guide().isHidden());
        // The folder dialog's answer is queued before the click; the chosen path is relative to
        // the temporary folder.
        server.Dialogs.FolderAnswers.push_back(server.Folder().File(chosen.toStdString()));
        Click(server.ChooseButton());

        // The map folder is expected with a trailing separator, unlike the two file paths.
        const std::string maps = server.Folder().File("MIR200/Map") + kPathSeparator;
        WindowControls& controls = server.Controls();
        // Both sides go through ComparablePath before comparing, for the fields and for the stored
        // settings alike.
        QCOMPARE(ComparablePath(Utf8(controls.MapInfoPath.text())), ComparablePath(server.mapInfo));
        QCOMPARE(ComparablePath(Utf8(controls.MonsterFilePath.text())),
                 ComparablePath(server.monsters));
        QCOMPARE(ComparablePath(Utf8(controls.MapFolderPath.text())), ComparablePath(maps));
        QCOMPARE(ComparablePath(ReadSetting(kMapInfoFileKey)), ComparablePath(server.mapInfo));
        QCOMPARE(ComparablePath(ReadSetting(kDbFileKey)), ComparablePath(server.monsters));
        QCOMPARE(ComparablePath(ReadSetting(kMapDirKey)), ComparablePath(maps));
        // One map from kMapInfo and one monster from Monster.txt, so both lists were filled from
        // the files found.
        QCOMPARE(controls.MapList.count(), 1);
        QCOMPARE(controls.MonsterList.count(), 1);
        QVERIFY(server.Guide().isHidden());
        QVERIFY(server.StatusText().find("已从服务器文件夹找到") != std::string::npos);
        // Each field shows its path's end, the file's name, and all of it as its tooltip.
        for (const QLineEdit* field :
             {&controls.MapInfoPath, &controls.MonsterFilePath, &controls.MapFolderPath}) {
            QCOMPARE(field->toolTip(), field->text());
            // The cursor stands after the last character, which scrolls a long path to its end.
            QCOMPARE(field->cursorPosition(), field->text().size());
        }
    }

    void whatTheFolderLacksIsSaid() {
        ServerFolder server(false);
        server.Dialogs.FolderAnswers.push_back(server.Folder().File("MIR200"));
        Click(server.ChooseButton());
        // Without Monster.txt beside MIR200 its field stays empty, while the MapInfo path is still
        // filled.
        QCOMPARE(server.Controls().MonsterFilePath.text(), QString());
        QVERIFY(!server.Controls().MapInfoPath.text().isEmpty());
        QVERIFY(server.StatusText().find("找不到 怪物DB导出") != std::string::npos);
    }

    void aFolderThatIsNoServerChangesNothing() {
        ServerFolder server(true);
        // MIR200/Map holds no Envir folder, so nothing is filled or stored and the guide stays
        // shown.
        server.Dialogs.FolderAnswers.push_back(server.Folder().File("MIR200/Map"));
        Click(server.ChooseButton());
        QCOMPARE(server.Controls().MapInfoPath.text(), QString());
        QCOMPARE(ReadSetting(kMapInfoFileKey), std::string());
        QVERIFY(!server.Guide().isHidden());
        QVERIFY(server.StatusText().find("既没有 Envir 文件夹") != std::string::npos);
    }

    void storedPathsShowNoGuide() {
        WindowFixture fixture;
        // Only the MapInfo path is stored, the other two empty; that alone is enough to hide the
        // guide.
        fixture.WriteSettings(fixture.WriteGbkFile("MapInfo.txt", kMapInfo), "", "");
        fixture.Open();
        QVERIFY(
            fixture.Window().findChild<QWidget*>(QStringLiteral("firstStartGuide"))->isHidden());
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
