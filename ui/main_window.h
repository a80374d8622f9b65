// The one window of the program: its parts where the layout puts them, and the wiring
// between them. The parts hold the rules: the map frame (the map, zoom and pan), the
// server's paths and lists, the server's world and its layers on the map, the spawn
// document (the list's text and its file), the spawns on the map, the spawn checker
// and the area tool.
#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "core/files/write_steps.h"
#include "ui/disk_change_bar.h"
#include "ui/heat_layer.h"
#include "ui/layer_toggles.h"
#include "ui/map_commands.h"
#include "ui/map_frame.h"
#include "ui/server_lists.h"
#include "ui/server_paths.h"
#include "ui/spawn_checking.h"
#include "ui/spawn_document.h"
#include "ui/spawn_overlay.h"
#include "ui/spawns_on_map.h"
#include "ui/statistics_panel.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/number_field.h"
#include "ui/toolkit/status_bar.h"
#include "ui/window_layout.h"
#include "ui/window_menus.h"
#include "ui/world_reading.h"
#include "ui/world_view.h"

namespace kestrune {

class MainWindow : public QWidget {
public:
    // Builds the window and fills it from the settings file (the window-created
    // event). Dialogs are shown through `dialogs`, and the spawn list is saved
    // through `writeSteps`.
    MainWindow(Dialogs& dialogs, FileWriteSteps& writeSteps, QWidget* parent = nullptr);

    // The size the layout opens at; below it the layout scrolls.
    static constexpr QSize kOpeningSize{818, 688};
    // The smallest window, which fits a 1280 × 720 screen at 200 %.
    static constexpr QSize kMinimumSize{560, 300};

protected:
    // The layout follows the size of the room it has.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing asks first when the list has unsaved changes.
    void closeEvent(QCloseEvent* event) override;
    // Every title ends with Qt's placeholder for the unsaved-changes marker; coming
    // back to the window looks at the spawn file on the disk again.
    void changeEvent(QEvent* event) override;

private:
    void BuildContent();
    void BuildSettings();
    void BuildSpawnFile();
    void BuildStatusBar();
    void BuildMenus();
    void Open();
    // The control of this object name in the layout.
    template <class Control>
    Control& ContentControl(const char* name) const {
        return *Content_->findChild<Control*>(QString::fromUtf8(name));
    }
    void WireServer();
    void WireMap();
    void WireSelection();
    void WireProblems();
    void WireSpawnFile();
    void OnListFilesChanged();
    void OnWorldRead();
    void OnMapChosen();
    void OnMonsterChosen();
    void ShowTotal();
    void ShowCurrentFile();

    Dialogs& Dialogs_;
    WindowLayout Layout_;
    QWidget* Content_ = nullptr;  // the layout's controls, in a scroll area
    MapFrame* Frame_ = nullptr;
    LayerToggles* Layers_ = nullptr;
    WindowMenus* Menus_ = nullptr;
    ServerLists* Lists_ = nullptr;
    ServerPathFields* Paths_ = nullptr;
    NumberField* RangeField_ = nullptr;   // 编辑框4
    NumberField* CountField_ = nullptr;   // 编辑框5
    NumberField* TimeField_ = nullptr;    // 编辑框6
    QPushButton* ClearButton_ = nullptr;  // 按钮3
    QPushButton* SaveButton_ = nullptr;   // 按钮2
    QToolButton* OpenButton_ = nullptr;
    QPlainTextEdit* SpawnList_ = nullptr;  // 编辑框7
    StatusBar* StatusBar_ = nullptr;       // 状态条1
    DiskChangeBar* DiskBar_ = nullptr;
    SpawnDocument* Document_ = nullptr;
    SpawnOverlay* Overlay_ = nullptr;
    SpawnsOnMap* SpawnsOnMap_ = nullptr;
    SpawnChecking* Checking_ = nullptr;
    WorldReading* World_ = nullptr;
    WorldView* WorldView_ = nullptr;
    HeatLayer* Heat_ = nullptr;
    StatisticsPanel* Statistics_ = nullptr;
    MapCommands* Commands_ = nullptr;
};

}  // namespace kestrune
