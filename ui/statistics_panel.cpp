/*
 * Builds the statistics window and keeps its two tables current. A list edit cancels any work in
 * flight and restarts a single-shot pause timer. When the timer runs out, and whenever the panel
 * is shown or given a server, Update copies the list's lines and computes the statistics in
 * background work. Show then refills both models and applies the monster filter again. The sort
 * proxies sit between the models and the views, so clicks map back to source rows, and the export
 * reads the proxy of the tab that is open.
 */
#include "ui/statistics_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/files/whole_file_write.h"
#include "core/text/text.h"
#include "ui/control_names.h"
#include "ui/save_failure_text.h"
#include "ui/statistics_tables.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// As the checker: long enough to wait out a burst of typing.
constexpr int kPauseMilliseconds = 150;
// The maps table is the first tab added, so its index is 0.
constexpr int kMapsTab = 0;
constexpr std::string_view kCsvFilter = "CSV 表格|*.csv|";

}  // namespace

// The map table's rows, or only those of one monster's maps.
class StatisticsPanel::MapsOfMonster : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // std::nullopt shows every row. invalidateFilter runs filterAcceptsRow again for each row.
    void ShowOnly(std::optional<std::vector<std::size_t>> rows) {
        Rows_ = std::move(rows);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& /*parent*/) const override {
        // Row numbers here are rows of Maps_, not of the sorted view. binary_search needs Rows_
        // sorted ascending.
        return !Rows_ || std::ranges::binary_search(*Rows_, static_cast<std::size_t>(row));
    }

private:
    std::optional<std::vector<std::size_t>> Rows_;  // in order
};

StatisticsPanel::StatisticsPanel(const SpawnDocument& document, QPlainTextEdit& list,
                                 Dialogs& dialogs, QWidget* window)
    : QWidget(window, Qt::Window),
      Document_(document),
      List_(list),
      Dialogs_(dialogs),
      SortedMaps_(new MapsOfMonster(this)) {
    setWindowTitle(QStringLiteral("统计"));
    resize(720, 420);
    Open_ = new QAction(QStringLiteral("统计面板"), this);
    Open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // An application-wide shortcut added to the main window makes Ctrl+T open the panel even while
    // the main window has the focus.
    Open_->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(Open_);
    connect(Open_, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
    });

    Filter_ = new QLabel(this);
    ShowAllMaps_ = new QPushButton(QStringLiteral("显示全部地图"), this);
    ShowAllMaps_->setObjectName(names::kShowAllMaps);
    auto* save = new QPushButton(QStringLiteral("导出 CSV…"), this);
    save->setObjectName(names::kExportStatistics);
    save->setToolTip(QStringLiteral("把显示的表按显示的顺序存为 CSV 文件（UTF-8）"));
    auto* top = new QHBoxLayout;
    top->addWidget(Filter_);
    top->addWidget(ShowAllMaps_);
    top->addStretch();
    top->addWidget(save);
    SortedMaps_->setSourceModel(&Maps_);
    SortedMonsters_.setSourceModel(&Monsters_);
    Tabs_ = new QTabWidget(this);
    QTableView* maps = NewTable(*SortedMaps_);
    maps->setObjectName(names::kMapStatistics);
    QTableView* monsters = NewTable(SortedMonsters_);
    monsters->setObjectName(names::kMonsterStatistics);
    maps->setToolTip(QStringLiteral("单击一行即在主窗口显示该地图"));
    monsters->setToolTip(QStringLiteral("单击一行即列出该怪物所在的地图"));
    Tabs_->addTab(maps, QStringLiteral("地图"));
    Tabs_->addTab(monsters, QStringLiteral("怪物"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Tabs_);
    // No statistics exist yet, so this shows the "0 maps, 0 monsters" summary and hides the
    // show-all button.
    ShowMapsOf(std::nullopt);

    connect(maps, &QTableView::clicked, this, &StatisticsPanel::OnMapClicked);
    connect(monsters, &QTableView::clicked, this, &StatisticsPanel::OnMonsterClicked);
    connect(ShowAllMaps_, &QPushButton::clicked, this, [this] { ShowMapsOf(std::nullopt); });
    connect(save, &QPushButton::clicked, this, &StatisticsPanel::Export);
    Pause_.setSingleShot(true);
    Pause_.setInterval(kPauseMilliseconds);
    connect(&Pause_, &QTimer::timeout, this, &StatisticsPanel::Update);
    // Each edit makes any result in progress out of date, so that work is cancelled. While the
    // panel is open, the 150 ms timer restarts on every edit, so Update runs once typing stops.
    // While the panel is closed nothing is computed; showEvent recomputes when it opens.
    connect(list.document(), &QTextDocument::contentsChange, this, [this] {
        Work_.Cancel();
        if (isVisible()) {
            Pause_.start();
        }
    });
}

QTableView* StatisticsPanel::NewTable(QSortFilterProxyModel& sorted) {
    sorted.setSortRole(kSortRole);
    auto* table = new QTableView(this);
    table->setModel(&sorted);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);  // in the list's order until a title is clicked
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// While the panel is hidden, the new server is used at the next showEvent.
void StatisticsPanel::SetServer(std::shared_ptr<ServerData> server) {
    Server_ = std::move(server);
    if (isVisible()) {
        Update();
    }
}

void StatisticsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Update();
}

void StatisticsPanel::Update() {
    // A timeout still pending would run Update a second time for the same text.
    Pause_.stop();
    // The lines are copied on the GUI thread, so the worker never reads the widget. Server_ is
    // captured by shared_ptr, so it stays alive even if SetServer replaces it mid-run.
    std::vector<std::string> lines = EditLines(List_);
    Work_.Run([this, lines = std::move(lines),
               server = Server_](std::stop_token) -> std::function<void()> {
        // The result is held through a shared_ptr, so copying the returned closure into
        // std::function does not copy the statistics.
        auto statistics = std::make_shared<SpawnStatistics>(SpawnStatisticsOf(lines, *server));
        return [this, statistics] { Show(std::move(*statistics)); };
    });
}

void StatisticsPanel::Show(SpawnStatistics statistics) {
    // Both models are cleared and refilled from the new statistics. The chosen monster is then
    // looked up again: if it no longer spawns, ShowMapsOf falls back to all maps, and if it does,
    // its new MapRows are used.
    Statistics_ = std::move(statistics);
    FillMapTable(Maps_, Statistics_);
    FillMonsterTable(Monsters_, Statistics_);
    ShowMapsOf(FilterMonster_);
    emit Shown();
}

void StatisticsPanel::OnMapClicked(const QModelIndex& index) {
    // The clicked row is a position in sorted, filtered order. mapToSource turns it into the model
    // row, which matches Statistics_.Maps because FillMapTable appends the rows in that order.
    const auto row = static_cast<std::size_t>(SortedMaps_->mapToSource(index).row());
    if (row < Statistics_.Maps.size()) {
        emit MapChosen(Statistics_.Maps[row].Map);
    }
}

void StatisticsPanel::OnMonsterClicked(const QModelIndex& index) {
    const auto row = static_cast<std::size_t>(SortedMonsters_.mapToSource(index).row());
    if (row < Statistics_.Monsters.size()) {
        ShowMapsOf(Statistics_.Monsters[row].Monster);
        // The maps tab is opened so the filtered list of maps is what the user sees.
        Tabs_->setCurrentIndex(kMapsTab);
    }
}

void StatisticsPanel::ShowMapsOf(std::optional<std::string> monster) {
    const auto found =
        monster ? std::ranges::find(Statistics_.Monsters, *monster, &MonsterStatistics::Monster)
                : Statistics_.Monsters.end();
    // Both std::nullopt and a monster missing from the statistics end here and clear the filter.
    if (found == Statistics_.Monsters.end()) {
        FilterMonster_.reset();
        SortedMaps_->ShowOnly(std::nullopt);
        Filter_->setText(QtText("共 " + std::to_string(Statistics_.Maps.size()) + " 张地图，" +
                                std::to_string(Statistics_.Monsters.size()) + " 种怪物"));
        ShowAllMaps_->hide();
        return;
    }
    FilterMonster_ = found->Monster;
    SortedMaps_->ShowOnly(found->MapRows);
    Filter_->setText(QtText("只显示「" + found->Monster + "」所在的 " +
                            std::to_string(found->MapRows.size()) + " 张地图"));
    ShowAllMaps_->show();
}

void StatisticsPanel::Export() {
    const bool mapsShown = Tabs_->currentIndex() == kMapsTab;
    // If the document has no path yet, the dialog opens in the program's folder.
    const std::string& file = Document_.Path();
    const std::optional<std::string> path = Dialogs_.ShowFileDialog(
        {file.empty() ? ProgramFolder() : FolderOf(file), FileDialogType::Save,
         std::string(kCsvFilter), mapsShown ? "地图统计.csv" : "怪物统计.csv"});
    if (!path) {
        return;
    }
    // The proxy is exported, not the model, so the file keeps the sort order and the monster
    // filter on screen.
    const QAbstractItemModel& table =
        mapsShown ? static_cast<QAbstractItemModel&>(*SortedMaps_) : SortedMonsters_;
    const WriteOutcome outcome = WriteWholeFile(*path, TableCsv(table));
    if (!outcome.Ok) {
        Dialogs_.ShowMessage("统计没有导出：" + SaveFailureReason(outcome), MessageStyle::OkWarning,
                             "导出失败");
    }
}

}  // namespace kestrune
