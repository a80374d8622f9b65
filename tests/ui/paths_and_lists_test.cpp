// The three server paths and the two lists: start-up, the pickers and reloads.
#include <QTest>

#include "core/files.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

const std::string kSeparator(1, kPathSeparator);

// Plain items, a TAB item, a "|" item and lines that give no item, CR LF ends.
constexpr std::string_view kMapInfo =
    ";比奇地区\r\n"
    "[0 比奇省] SAFE\r\n"
    "0 330 330 -> 1 50 60\r\n"
    "\r\n"
    "[D021\t毒蛇山谷] FIGHT\r\n"
    "  [D022|D021 毒蛇山谷二层]\r\n"
    "[R001 比奇王宫";

constexpr std::string_view kMonsters = "鸡;0;1\r\n鹿;0;2\r\n骷髅\r\n";

std::vector<std::string> Items(const QListWidget& list) {
    std::vector<std::string> items;
    for (int row = 0; row < list.count(); ++row) {
        items.push_back(list.item(row)->text().toStdString());
    }
    return items;
}

// A window opened with settings that name real list files and a MAP folder.
struct ServerFixture : WindowFixture {
    ServerFixture() {
        mapInfo = WriteGbkFile("MapInfo.txt", kMapInfo);
        monsters = WriteGbkFile("Monster.txt", kMonsters);
        mapDir = folder().Path() + kSeparator;
        WriteSettings(mapInfo, monsters, mapDir);
        Open();
    }
    std::string mapInfo;
    std::string monsters;
    std::string mapDir;
};

}  // namespace

class PathsAndListsTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsEmptyFieldsAndLists() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        for (QLineEdit* field : {window.编辑框1, window.编辑框2, window.编辑框3}) {
            QCOMPARE(field->text(), QString());
        }
        QCOMPARE(window.列表框2->count(), 0);
        QCOMPARE(window.列表框1->count(), 0);
        QCOMPARE(fixture.state.CurrentMonster, std::string());
        QVERIFY(!FileExists(SettingsFilePath()));  // only a picker writes settings
    }

    void startFillsFieldsAndListsInFileOrder() {
        ServerFixture fixture;
        MainWindow& window = fixture.window();
        QCOMPARE(EditText(*window.编辑框1), fixture.mapInfo);
        QCOMPARE(EditText(*window.编辑框2), fixture.monsters);
        QCOMPARE(EditText(*window.编辑框3), fixture.mapDir);
        const std::vector<std::string> maps = {"[0 比奇省]", "[D021\t毒蛇山谷]",
                                               "[D022|D021 毒蛇山谷二层]"};
        QCOMPARE(Items(*window.列表框2), maps);
        QCOMPARE(Items(*window.列表框1), (std::vector<std::string>{"鸡", "鹿", "骷髅"}));
        QCOMPARE(ItemText(*window.列表框1), std::string());
        QCOMPARE(fixture.state.CurrentMonster, std::string());
    }

    void choosingAMonsterRemembersIt() {
        ServerFixture fixture;
        ChooseItem(*fixture.window().列表框1, 2);
        QCOMPARE(fixture.state.CurrentMonster, std::string("骷髅"));
    }

    void confirmedPickerStoresThePathAndReloads() {
        ServerFixture fixture;
        MainWindow& window = fixture.window();
        const std::string other = fixture.WriteGbkFile("Other.txt", "[5 盟重省]\r\n");
        SetEditText(*window.编辑框2, "typed but never stored");
        fixture.dialogs.fileAnswers.push_back(other);
        Click(*window.按钮4);

        QCOMPARE(fixture.dialogs.fileRequests.size(), std::size_t{1});
        const FileDialogRequest& asked = fixture.dialogs.fileRequests[0];
        QCOMPARE(asked.initialFolder, ProgramFolder());
        QCOMPARE(asked.type, FileDialogType::Open);
        QCOMPARE(asked.filter, std::string("(*.txt)|*.txt|"));

        QCOMPARE(ReadSetting(kMapInfoFileKey), other);
        QCOMPARE(EditText(*window.编辑框1), other);
        QCOMPARE(EditText(*window.编辑框2), fixture.monsters);  // reloaded from the settings
        QCOMPARE(Items(*window.列表框2), std::vector<std::string>{"[5 盟重省]"});
    }

    void cancelledPickerStoresNothingButReloads() {
        ServerFixture fixture;
        MainWindow& window = fixture.window();
        SetEditText(*window.编辑框1, "typed");
        ChooseItem(*window.列表框1, 0);
        Click(*window.按钮5);  // no answer queued: cancelled

        QCOMPARE(fixture.dialogs.fileRequests.size(), std::size_t{1});
        QCOMPARE(ReadSetting(kDbFileKey), fixture.monsters);
        QCOMPARE(EditText(*window.编辑框1), fixture.mapInfo);
        // The monster file opened again: the list is refilled with nothing chosen.
        QCOMPARE(window.列表框1->count(), 3);
        QCOMPARE(ItemText(*window.列表框1), std::string());
        QCOMPARE(fixture.state.CurrentMonster, std::string());
    }

    void aListWhoseFileDoesNotOpenKeepsItsItemsAndSelection() {
        ServerFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框1, 1);
        const std::string missing = fixture.folder().File("missing.txt");
        fixture.dialogs.fileAnswers.push_back(missing);
        Click(*window.按钮5);

        QCOMPARE(EditText(*window.编辑框2), missing);
        QCOMPARE(ReadSetting(kDbFileKey), missing);
        QCOMPARE(window.列表框1->count(), 3);
        QCOMPARE(ItemText(*window.列表框1), std::string("鹿"));
        QCOMPARE(fixture.state.CurrentMonster, std::string("鹿"));
        QCOMPARE(window.列表框2->count(), 3);
    }

    void folderBrowserAddsTheSeparatorOnce_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        const QString folder = QStringLiteral("/srv/MIR200/Map");
        const QString separator = QString::fromStdString(kSeparator);
        QTest::newRow("without") << folder << folder + separator;
        QTest::newRow("with") << folder + separator << folder + separator;
        QTest::newRow("root") << separator << separator;
        QTest::newRow("cancelled") << ""
                                   << "typed/by hand";
    }

    void folderBrowserAddsTheSeparatorOnce() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        ServerFixture fixture;
        MainWindow& window = fixture.window();
        SetEditText(*window.编辑框3, "typed/by hand");
        fixture.WriteGbkFile("Monster.txt", "鸡\r\n");
        fixture.dialogs.folderAnswers.push_back(answer.toStdString());
        Click(*window.按钮6);

        QCOMPARE(fixture.dialogs.folderPrompts,
                 std::vector<std::string>{
                     "请选择服务器端MAP文件夹\r\nMAP文件夹位于服务器端MIR200文件夹内"});
        QCOMPARE(QString::fromStdString(EditText(*window.编辑框3)), stored);
        QCOMPARE(QString::fromStdString(ReadSetting(kMapDirKey)), stored);
        QCOMPARE(window.列表框1->count(), 3);  // the lists are not read again
    }
};

QTEST_MAIN(PathsAndListsTest)
#include "paths_and_lists_test.moc"
