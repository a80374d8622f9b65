// The three server paths and the two lists: start-up, the pickers and reloads.
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "core/config/settings.h"
#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// A one-character string of kPathSeparator, appended to folder paths in the form the settings and
// the folder picker use.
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

// Three monsters: the name is the text before the first ';', and a line without one (骷髅) still
// gives an item.
constexpr std::string_view kMonsters = "鸡;0;1\r\n鹿;0;2\r\n骷髅\r\n";

// Texts of all rows in list order, hidden ones included; the filter test uses its own lambda to
// read only the visible rows.
std::vector<std::string> Items(const QListWidget& list) {
    std::vector<std::string> items;
    for (int row = 0; row < list.count(); ++row) {
        items.push_back(list.item(row)->text().toStdString());
    }
    return items;
}

// A window opened with settings that name real list files and a MAP folder.
struct ServerFixture : WindowFixture {
    // Writes both lists as GBK files and stores their paths, with the test folder and a trailing
    // separator, in the settings before opening the window. The three members keep these paths for
    // tests to compare.
    ServerFixture() {
        mapInfo = WriteGbkFile("MapInfo.txt", kMapInfo);
        monsters = WriteGbkFile("Monster.txt", kMonsters);
        mapDir = Folder().Path() + kSeparator;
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
    // A plain WindowFixture with no WriteSettings: the first start, with no settings file.
    void firstStartShowsEmptyFieldsAndLists() {
        WindowFixture fixture;
        fixture.Open();
        WindowControls& controls = fixture.Controls();
        for (QLineEdit* field :
             {&controls.MapInfoPath, &controls.MonsterFilePath, &controls.MapFolderPath}) {
            QCOMPARE(field->text(), QString());
        }
        QCOMPARE(controls.MapList.count(), 0);
        QCOMPARE(controls.MonsterList.count(), 0);
        QCOMPARE(fixture.State().CurrentMonster, std::string());
        QVERIFY(!FileExists(SettingsFilePath()));  // only a picker writes settings
    }

    void startFillsFieldsAndListsInFileOrder() {
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        QCOMPARE(EditText(controls.MapInfoPath), fixture.mapInfo);
        QCOMPARE(EditText(controls.MonsterFilePath), fixture.monsters);
        QCOMPARE(EditText(controls.MapFolderPath), fixture.mapDir);
        // Only lines with a bracketed entry give items, kept up to the closing ']'. The ;comment,
        // the route line, the blank line and the unclosed [R001 give none; the spaces before [D022
        // are dropped, while the TAB and the | stay in the text.
        const std::vector<std::string> maps = {"[0 比奇省]", "[D021\t毒蛇山谷]",
                                               "[D022|D021 毒蛇山谷二层]"};
        QCOMPARE(Items(controls.MapList), maps);
        QCOMPARE(Items(controls.MonsterList), (std::vector<std::string>{"鸡", "鹿", "骷髅"}));
        // Filling the list chooses no item, so no monster is current yet.
        QCOMPARE(ItemText(controls.MonsterList), std::string());
        QCOMPARE(fixture.State().CurrentMonster, std::string());
    }

    void choosingAMonsterRemembersIt() {
        ServerFixture fixture;
        // Choosing row 2 makes its text the current monster.
        ChooseItem(fixture.Controls().MonsterList, 2);
        QCOMPARE(fixture.State().CurrentMonster, std::string("骷髅"));
    }

    void confirmedPickerStoresThePathAndReloads() {
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        const std::string other = fixture.WriteGbkFile("Other.txt", "[5 盟重省]\r\n");
        // Typed into the monster field but never stored, so the reload puts the stored path back.
        SetEditText(controls.MonsterFilePath, "typed but never stored");
        // The queued answer is what the fake picker returns for the next file request.
        fixture.Dialogs.FileAnswers.push_back(other);
        Click(controls.BrowseMapInfoButton);

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        const FileDialogRequest& asked = fixture.Dialogs.FileRequests[0];
        // The recorded request shows what the picker was asked for: opening a .txt file, starting
        // in the program's folder.
        QCOMPARE(asked.InitialFolder, ProgramFolder());
        QCOMPARE(asked.Type, FileDialogType::Open);
        QCOMPARE(asked.Filter, std::string("(*.txt)|*.txt|"));

        // The chosen path is stored under the map-list key, and the map list is read from the new
        // file.
        QCOMPARE(ReadSetting(kMapInfoFileKey), other);
        QCOMPARE(EditText(controls.MapInfoPath), other);
        QCOMPARE(EditText(controls.MonsterFilePath),
                 fixture.monsters);  // reloaded from the settings
        QCOMPARE(Items(controls.MapList), std::vector<std::string>{"[5 盟重省]"});
    }

    void cancelledPickerStoresNothingButReloads() {
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        // Typed text in the map-list field is also replaced by the stored path on reload.
        SetEditText(controls.MapInfoPath, "typed");
        ChooseItem(controls.MonsterList, 0);
        Click(controls.BrowseMonsterFileButton);  // no answer queued: cancelled

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        // The monster setting keeps its old path.
        QCOMPARE(ReadSetting(kDbFileKey), fixture.monsters);
        QCOMPARE(EditText(controls.MapInfoPath), fixture.mapInfo);
        // The monster file opened again: the list is refilled with nothing chosen.
        QCOMPARE(controls.MonsterList.count(), 3);
        QCOMPARE(ItemText(controls.MonsterList), std::string());
        QCOMPARE(fixture.State().CurrentMonster, std::string());
    }

    void filtersShowItemsHoldingTheTextAndChooseNothing() {
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, 1);  // [D021	毒蛇山谷]
        const std::string shown = fixture.State().CurrentMapEntry;
        auto& mapFilter =
            *fixture.Window().findChild<QLineEdit*>(QString::fromUtf8(names::kMapFilter));
        // Reads only rows that are not hidden, which is how the filter's effect shows here.
        const auto visible = [](const QListWidget& list) {
            std::vector<std::string> items;
            for (int row = 0; row < list.count(); ++row) {
                if (!list.item(row)->isHidden()) {
                    items.push_back(list.item(row)->text().toStdString());
                }
            }
            return items;
        };
        mapFilter.setText(QStringLiteral("d02"));  // a code, letters without case
        QCOMPARE(visible(controls.MapList),
                 (std::vector<std::string>{"[D021\t毒蛇山谷]", "[D022|D021 毒蛇山谷二层]"}));
        // The chosen row stays at 1 while the filter still shows it.
        QCOMPARE(controls.MapList.currentRow(), 1);
        mapFilter.setText(QStringLiteral("比奇"));  // a name
        // 比奇 matches by name; the chosen D021 row is now hidden.
        QCOMPARE(visible(controls.MapList), std::vector<std::string>{"[0 比奇省]"});
        QCOMPARE(fixture.State().CurrentMapEntry, shown);  // filtering chooses nothing
        // A reload keeps the filter.
        Click(controls.BrowseMapInfoButton);
        QCOMPARE(visible(controls.MapList), std::vector<std::string>{"[0 比奇省]"});
        mapFilter.clear();
        // Clearing the filter shows all three rows again.
        QCOMPARE(visible(controls.MapList).size(), std::size_t{3});

        auto& monsterFilter =
            *fixture.Window().findChild<QLineEdit*>(QString::fromUtf8(names::kMonsterFilter));
        monsterFilter.setText(QStringLiteral("骷"));
        QCOMPARE(visible(controls.MonsterList), std::vector<std::string>{"骷髅"});
    }

    // A filter that hides the shown map, then a key that chooses the one left: the
    // frame shows that map, not the hidden one's refusal.
    void theFrameFollowsAMapChosenByKeysAfterAFilter() {
        ServerFixture fixture;
        // A 20 × 10 file for the [0 比奇省] entry, written after Open; D021 has no file here.
        fixture.WriteMap("0.map", 20, 10);
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, 1);  // [D021	毒蛇山谷], which has no map file
        QVERIFY(!controls.MapCanvas.Refusal().isEmpty());
        fixture.Window()
            .findChild<QLineEdit*>(QString::fromUtf8(names::kMapFilter))
            ->setText(QStringLiteral("比奇"));
        controls.MapList.setFocus();
        // Home on the filtered list chooses the first visible row, the one the filter left.
        QTest::keyClick(&controls.MapList, Qt::Key_Home);
        QCOMPARE(fixture.State().CurrentMapEntry, std::string("[0 比奇省]"));
        QCOMPARE(controls.MapCanvas.Refusal(), QString());
        QCOMPARE(controls.MapCanvas.MapSize(), QSize(20, 10));
    }

    // As in the window: the filter hides the chosen map and leaves one, Tab goes from
    // the filter to the list, and Home chooses the one left.
    void theFrameFollowsHomeAfterTabFromTheFilter() {
        ServerFixture fixture;
        // Only D021.map is written, yet the [D022|D021 ...] entry is shown from it: the code after
        // | names the file.
        fixture.WriteMap("D021.map", 30, 20);
        MainWindow& window = fixture.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, 0);  // [0 比奇省], which has no map file
        QVERIFY(!controls.MapCanvas.Refusal().isEmpty());
        auto& filter = *window.findChild<QLineEdit*>(QString::fromUtf8(names::kMapFilter));
        filter.setFocus();
        // Typing D022 hides every entry but the D022|D021 row, the chosen [0 比奇省] included.
        QTest::keyClicks(&filter, QStringLiteral("D022"));
        QTest::keyClick(&filter, Qt::Key_Tab);
        // Tab takes the focus straight from the filter to the map list.
        QCOMPARE(QApplication::focusWidget(), &controls.MapList);
        QTest::keyClick(&controls.MapList, Qt::Key_Home);
        QCOMPARE(ItemText(controls.MapList), std::string("[D022|D021 毒蛇山谷二层]"));
        QCOMPARE(fixture.State().CurrentMapEntry, std::string("[D022|D021 毒蛇山谷二层]"));
        QCOMPARE(controls.MapCanvas.Refusal(), QString());
        QCOMPARE(controls.MapCanvas.MapSize(), QSize(30, 20));
    }

    void aListWhoseFileDoesNotOpenKeepsItsItemsAndSelection() {
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MonsterList, 1);
        const std::string missing = fixture.Folder().File("missing.txt");
        fixture.Dialogs.FileAnswers.push_back(missing);
        Click(controls.BrowseMonsterFileButton);

        // The picked path is stored and shown even though the file is missing; the list below
        // keeps its three items and its choice, 鹿.
        QCOMPARE(EditText(controls.MonsterFilePath), missing);
        QCOMPARE(ReadSetting(kDbFileKey), missing);
        QCOMPARE(controls.MonsterList.count(), 3);
        QCOMPARE(ItemText(controls.MonsterList), std::string("鹿"));
        QCOMPARE(fixture.State().CurrentMonster, std::string("鹿"));
        // The map list is untouched by the failed monster reload.
        QCOMPARE(controls.MapList.count(), 3);
    }

    // A settings file that cannot be written (here a folder has its name): the
    // choice holds until the program ends, and the status bar says it was not stored.
    void aPathThatCannotBeStoredSaysSoAndStillHolds() {
        WindowFixture fixture;
        const std::string mapInfo = fixture.WriteGbkFile("MapInfo.txt", kMapInfo);
        // A folder at the settings file's path makes every write of the settings fail.
        std::filesystem::create_directory(PathFromText(SettingsFilePath()));
        fixture.Open();
        WindowControls& controls = fixture.Controls();
        fixture.Dialogs.FileAnswers.push_back(mapInfo);
        Click(controls.BrowseMapInfoButton);

        // The picked path still shows and the list is read from it, though it was not stored.
        QCOMPARE(EditText(controls.MapInfoPath), mapInfo);
        QCOMPARE(controls.MapList.count(), 3);
        const std::string notStored = "设置无法保存到 " + SettingsFilePath();
        QVERIFY(Utf8(controls.Status.PartText(kTotalPart)).starts_with(notStored));

        controls.Status.SetPartText(3, "");
        // The folder picker, answered with the test folder, meets the same unwritable settings and
        // reports it again.
        fixture.Dialogs.FolderAnswers.push_back(fixture.Folder().Path() + kSeparator);
        Click(controls.BrowseMapFolderButton);
        QCOMPARE(EditText(controls.MapFolderPath), fixture.Folder().Path() + kSeparator);
        QVERIFY(Utf8(controls.Status.PartText(kTotalPart)).starts_with(notStored));
    }

    void folderBrowserAddsTheSeparatorOnce_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        const QString folder = QStringLiteral("/srv/MIR200/Map");
        const QString separator = QString::fromStdString(kSeparator);
        QTest::newRow("without") << folder << folder + separator;
        QTest::newRow("with") << folder + separator << folder + separator;
        QTest::newRow("root") << separator << separator;
        // An empty answer counts as cancelled: the field keeps the typed text, and the check on
        // kMapDirKey expects that text in the settings too.
        QTest::newRow("cancelled") << ""
                                   << "typed/by hand";
    }

    void folderBrowserAddsTheSeparatorOnce() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        ServerFixture fixture;
        WindowControls& controls = fixture.Controls();
        SetEditText(controls.MapFolderPath, "typed/by hand");
        // Monster.txt now holds one item; the count of 3 below shows that the folder picker does
        // not read the lists again.
        fixture.WriteGbkFile("Monster.txt", "鸡\r\n");
        fixture.Dialogs.FolderAnswers.push_back(answer.toStdString());
        Click(controls.BrowseMapFolderButton);

        // The prompt asks for the server's MAP folder, found inside its MIR200 folder.
        QCOMPARE(fixture.Dialogs.FolderPrompts,
                 std::vector<std::string>{
                     "请选择服务器端MAP文件夹\r\nMAP文件夹位于服务器端MIR200文件夹内"});
        QCOMPARE(QString::fromStdString(EditText(controls.MapFolderPath)), stored);
        QCOMPARE(QString::fromStdString(ReadSetting(kMapDirKey)), stored);
        QCOMPARE(controls.MonsterList.count(), 3);  // the lists are not read again
    }
};

// QTEST_MAIN supplies main() and runs each private slot; the class is declared in this .cpp, so
// its moc output is included after it.
QTEST_MAIN(PathsAndListsTest)
#include "paths_and_lists_test.moc"
