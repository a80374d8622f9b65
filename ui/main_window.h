// The one window of the program: every control where the layout puts it, the
// wiring of events to their handlers, and the handlers themselves, which act on
// the editing session and the controls. Each control carries the layout's name as
// its Qt object name (given in the comment at its member).
#pragma once

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/write_steps.h"
#include "core/spawns/editing_session.h"
#include "core/spawns/spawn_file.h"
#include "ui/spawn_list_check.h"
#include "ui/spawn_overlay.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/number_field.h"
#include "ui/toolkit/status_bar.h"
#include "ui/window_layout.h"

namespace kestrune {

class MainWindow : public QWidget {
public:
    // Builds the window and fills it from the settings file (the window-created
    // event). Dialogs are shown through `dialogs`, and the spawn list is saved
    // through `writeSteps`.
    MainWindow(Dialogs& dialogs, FileWriteSteps& writeSteps, QWidget* parent = nullptr);

    const EditingSession& Session() const { return Session_; }

    // The size the window opens at, the smallest it takes.
    static constexpr QSize kOpeningSize{818, 688};

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Closing asks first when the list has unsaved changes (spawn_file.cpp).
    void closeEvent(QCloseEvent* event) override;
    // Every title ends with Qt's placeholder for the unsaved-changes marker (spawn_file.cpp).
    void changeEvent(QEvent* event) override;
    // The wheel anywhere over the map frame, the canvas included (zoom_and_pan.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMapView();
    void BuildLists();
    void BuildInformationSettings();
    void BuildSpawnFile();
    void BuildAreaTool();
    void BuildStatusBar();
    void WireEvents();

    // Paths and lists (paths_and_lists.cpp).
    void LoadSettingsAndLists();
    void OnMonsterSelected();
    void OnBrowseMapInfo();
    void OnBrowseDbFile();
    void OnBrowseMapDir();
    void BrowseListFile(QLineEdit& field, std::string_view key);
    void LoadLists();
    bool StoreSetting(std::string_view key, std::string_view value);

    // Zoom and pan (zoom_and_pan.cpp).
    void ZoomBy(int steps);
    void ZoomToActualSize();
    void ZoomTo(int step, QPoint inFrame);
    void KeepSmallMapInCorner();
    void ShowZoom();
    void OnFrameWheel(QPoint angleDelta, Qt::KeyboardModifiers keys, QPoint inFrame);
    void OnCanvasMiddleDrag(int dx, int dy);

    // The list filters (list_filters.cpp).
    void FilterList(QListWidget& list, const QLineEdit& filter);

    // The map view (map_view.cpp).
    void OnMapSelected();
    void UpdateScrollRanges();
    void OnVScroll();
    void OnHScroll();
    void OnCanvasMouseMove(std::int32_t x, std::int32_t y);
    void OnServerWallsToggled();

    // Placement and the area tool (placement.cpp).
    void OnCanvasMouseDown(std::int32_t x, std::int32_t y, Qt::KeyboardModifiers keys);
    void OnDrawArea();
    void OnCornerSpin(NumberField& field, int step);
    void DrawRangeSquare(double cx, double cy);

    // The list's spawns on the map: editing them there, and following the list
    // (spawns_on_map.cpp).
    void OnSpawnsChanged();
    void OnCanvasRightButton(std::int32_t x, std::int32_t y, QPoint screenPosition);
    void OnSpawnDragged(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
    void OnListCursorMoved();
    void OnOnlyChosenMonsterToggled();
    void ShowLineInList(const QTextBlock& line);
    void ChooseMapOf(const SpawnMark& mark);
    void ScrollToCell(std::int32_t x, std::int32_t y);

    // The spawn checker (spawn_checker.cpp).
    void UpdateCheckedServer();
    void OnSpawnListChecked();
    void OnStatusPartClicked(int index, QPoint screenPosition);

    // The spawn list commands (spawn_list.cpp).
    void OnClearSpawnFile();

    // The spawn file: opening, saving, and asking before unsaved changes go
    // (spawn_file.cpp).
    void WireSpawnFileCommands();
    void OnOpenSpawnFile();
    void OnSpawnFileDropped(const QString& path);
    void OnSaveSpawnFile();
    bool SaveSpawnFile();
    bool SaveSpawnFileAs();
    bool SaveSpawnFileTo(const std::string& path);
    bool MayReplaceList();
    void OpenSpawnFileAt(const std::string& path);
    void SetCurrentSpawnFile(SpawnFile file, std::string path);
    std::string OpenDialogFolder() const;

    Dialogs& Dialogs_;
    FileWriteSteps& WriteSteps_;
    EditingSession Session_;
    SpawnOverlay* Overlay_ = nullptr;
    SpawnListCheck* Check_ = nullptr;
    int CursorLine_ = -1;      // the list line the text cursor was last seen on
    int ZoomStep_ = 2;         // ×1
    SpawnFile CurrentFile_;    // the file the list was read from or last saved to
    std::string CurrentPath_;  // that file's path; "" while the list has none
    WindowLayout Layout_;

    // The map view.
    QFrame* Viewport_ = nullptr;              // 外形框1
    Canvas* MapCanvas_ = nullptr;             // 画板1
    QScrollBar* VerticalScroll_ = nullptr;    // 纵向滚动条1
    QScrollBar* HorizontalScroll_ = nullptr;  // 横向滚动条1
    QLabel* PointerLabel_ = nullptr;          // 标签7
    QCheckBox* OnlyChosenMonster_ = nullptr;
    QCheckBox* ServerWalls_ = nullptr;  // the server's walls in grey and its spawn squares

    // The map list and the monster list.
    QListWidget* MapList_ = nullptr;      // 列表框2
    QListWidget* MonsterList_ = nullptr;  // 列表框1
    QLineEdit* MapFilter_ = nullptr;
    QLineEdit* MonsterFilter_ = nullptr;

    // Information settings: the three server paths, the spawn fields, clear and save.
    QLineEdit* MapInfoPath_ = nullptr;                // 编辑框1
    QPushButton* BrowseMapInfoButton_ = nullptr;      // 按钮4
    QLineEdit* MonsterFilePath_ = nullptr;            // 编辑框2
    QPushButton* BrowseMonsterFileButton_ = nullptr;  // 按钮5
    QLineEdit* MapFolderPath_ = nullptr;              // 编辑框3
    QPushButton* BrowseMapFolderButton_ = nullptr;    // 按钮6
    NumberField* RangeField_ = nullptr;               // 编辑框4
    NumberField* CountField_ = nullptr;               // 编辑框5
    NumberField* TimeField_ = nullptr;                // 编辑框6
    QPushButton* ClearButton_ = nullptr;              // 按钮3
    QPushButton* SaveButton_ = nullptr;               // 按钮2
    QToolButton* OpenButton_ = nullptr;               // openButton

    // The spawn file.
    QPlainTextEdit* SpawnList_ = nullptr;  // 编辑框7

    // The area tool: two cells on the map.
    NumberField* Corner1X_ = nullptr;        // 编辑框8
    NumberField* Corner1Y_ = nullptr;        // 编辑框9
    NumberField* Corner2X_ = nullptr;        // 编辑框10
    NumberField* Corner2Y_ = nullptr;        // 编辑框11
    QPushButton* DrawAreaButton_ = nullptr;  // 按钮7

    StatusBar* StatusBar_ = nullptr;  // 状态条1
    // The part that counts the spawn checker's problems and opens their list.
    static constexpr int kProblemCountsPart = 1;
    // The part that holds the shown map's total; it also names the current spawn
    // file, and says when a setting cannot be stored.
    static constexpr int kTotalPart = 3;
};

}  // namespace kestrune
