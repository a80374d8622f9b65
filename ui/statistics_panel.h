// The statistics panel, a window of its own beside the main one: what each map and
// each monster of the spawn list holds, in two sortable tables, worked out on a thread
// of its own while the panel is open, again after each change of the list once typing
// pauses. A click on a map chooses it in the main window; a click on a monster shows
// the maps where it spawns. Either table can be saved as CSV.
#pragma once

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "core/server/server_data.h"
#include "core/spawns/spawn_statistics.h"
#include "ui/background_work.h"
#include "ui/spawn_document.h"
#include "ui/toolkit/dialogs.h"

namespace kestrune {

class StatisticsPanel : public QWidget {
    Q_OBJECT

public:
    StatisticsPanel(const SpawnDocument& document, QPlainTextEdit& list, Dialogs& dialogs,
                    QWidget* window);

    // The server whose maps the statistics read from now on; others may ask it too.
    void SetServer(std::shared_ptr<ServerData> server);

    // Opens the panel, or brings it to the front.
    QAction& OpenAction() { return *Open_; }

signals:
    // A map of the table was clicked: its name as the lines write it.
    void MapChosen(const std::string& mapName);
    // New statistics are shown.
    void Shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Update();
    void Show(SpawnStatistics statistics);
    void OnMapClicked(const QModelIndex& index);
    void OnMonsterClicked(const QModelIndex& index);
    void ShowMapsOf(std::optional<std::string> monster);
    void Export();
    QTableView* NewTable(QSortFilterProxyModel& sorted);

    const SpawnDocument& Document_;
    QPlainTextEdit& List_;
    Dialogs& Dialogs_;
    QAction* Open_;
    QTabWidget* Tabs_;
    QLabel* Filter_;
    QPushButton* ShowAllMaps_;
    QStandardItemModel Maps_;
    QStandardItemModel Monsters_;
    class MapsOfMonster;
    MapsOfMonster* SortedMaps_;
    QSortFilterProxyModel SortedMonsters_;
    QTimer Pause_;
    SpawnStatistics Statistics_;
    std::optional<std::string> FilterMonster_;  // the monster whose maps alone are shown
    std::shared_ptr<ServerData> Server_ = std::make_shared<ServerData>();
    BackgroundWork Work_;  // last: its thread stops before the rest goes
};

}  // namespace kestrune
