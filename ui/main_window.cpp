/*
 * Builds the window's content in a scroll area and creates each part in turn, passing it
 * references to parts made before it. The Wire steps then connect their signals, and the menus
 * come last because they list actions that the commands, layer toggles and statistics panel own.
 * After that, control runs through signals. New list files reload the lists and reread the world.
 * A world that has been read updates the view and the checker. A chosen map shows its file and
 * updates the session. Several of these refresh the status bar's total part through ShowTotal.
 * Each resize of the content widget passes through the event filter to the layout.
 */
#include "ui/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "core/config/recent_files.h"
#include "core/files/paths.h"
#include "core/server/map_entry.h"
#include "core/text/numbers.h"
#include "ui/area_tool.h"
#include "ui/batch_edit_panel.h"
#include "ui/control_names.h"
#include "ui/find_panel.h"
#include "ui/first_start_guide.h"
#include "ui/help_windows.h"
#include "ui/include_opening.h"
#include "ui/map_tool_buttons.h"
#include "ui/placement_feedback.h"
#include "ui/problem_lines.h"
#include "ui/problem_panel.h"
#include "ui/recovery_keeper.h"
#include "ui/select_tool.h"
#include "ui/selected_line_marks.h"
#include "ui/selection_edits.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/file_drops.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"
#include "ui/window_status.h"
#include "ui/world_texts.h"

namespace kestrune {

MainWindow::MainWindow(Dialogs& dialogs, FileWriteSteps& writeSteps, QWidget* parent)
    : QWidget(parent), Dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Kestrune"));
    setFont(WindowFont());
    // Comes first: every later part places itself in Content_, and the layout that BuildMenus
    // later gives a menu bar is made here.
    BuildContent();
    setMinimumSize(kMinimumSize);
    move(50, 50);
    Frame_ = new MapFrame(*Content_, Layout_);
    Lists_ = new ServerLists(*Content_, Layout_);
    World_ = new WorldReading(dialogs, this);
    Layers_ = new LayerToggles(*Content_, Layout_);
    // Needs the map frame made just above: FirstStartGuide gets the frame by object name, and
    // ContentControl dereferences what findChild returns without checking it.
    BuildSettings();
    BuildSpawnFile();
    // Follows BuildSettings because it takes RangeField_ from there.
    new AreaTool(*Content_, Layout_, *RangeField_, *Frame_);
    BuildStatusBar();
    // The document wraps SpawnList_ from BuildSpawnFile, and the overlay takes the document's
    // session, so these two keep this order.
    Document_ = new SpawnDocument(*SpawnList_, dialogs, writeSteps, this);
    Overlay_ = new SpawnOverlay(*SpawnList_->document(), Document_->Session(), this);
    // Made in the order their layers lie on the map, the lowest first.
    Heat_ = new HeatLayer(*Content_, Layout_, *Frame_, *SpawnList_, *Overlay_, Document_->Session(),
                          Layers_->HeatToggle());
    WorldView_ = new WorldView(*Frame_, *Lists_, *Layers_, this);
    SpawnsOnMap_ = new SpawnsOnMap(*Overlay_, *SpawnList_, *Frame_, *Lists_, Document_->Session(),
                                   dialogs, this);
    // Takes StatusBar_ and Paths_, so it must follow BuildStatusBar and BuildSettings.
    Checking_ = new SpawnChecking(*SpawnList_, *StatusBar_, *Lists_, *Paths_, *World_, this);
    new IncludeOpening(*SpawnList_, *Document_, *World_, dialogs);
    Statistics_ = new StatisticsPanel(*Document_, *SpawnList_, dialogs, this);
    auto* recovery = new RecoveryKeeper(*Document_, *SpawnList_, dialogs, this);
    // Made before the Wire steps and BuildMenus, which all read its actions.
    Commands_ = new MapCommands(*this);
    PlaceMapToolButtons(*this, Layout_, *Commands_);
    // The Wire steps run only after every part exists, since their connections dereference the
    // member pointers set above.
    WireServer();
    WireMap();
    WireSelection();
    WireProblems();
    WireSpawnFile();
    // Last, because it lists the actions of Commands_, Layers_ and Statistics_, and because the
    // resize below needs the height of its menu bar.
    BuildMenus();
    // Opens at the layout's size below the menu bar and grows from there; on a smaller
    // screen it shrinks and the layout scrolls.
    resize(kOpeningSize + QSize(0, Menus_->Bar().sizeHint().height()));
    // Runs after WireServer has connected the path signals, so whatever Load emits reaches
    // OnListFilesChanged and the checker.
    Paths_->Load();
    // Once the window is up, so that the question stands in front of it.
    QTimer::singleShot(0, recovery, &RecoveryKeeper::OfferNewest);
}

void MainWindow::BuildContent() {
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches Content_ to the viewport but never below its minimum of
    // kOpeningSize, so a smaller window scrolls instead of squeezing the controls.
    scroll->setWidgetResizable(true);
    Content_ = new QWidget;
    Content_->setObjectName(QString::fromUtf8(names::kContent));
    Content_->setMinimumSize(kOpeningSize);
    // Sends each resize of Content_ to eventFilter, which drives the layout.
    Content_->installEventFilter(this);
    scroll->setWidget(Content_);
    // Becomes the window's own layout; BuildMenus later puts the menu bar into it through
    // layout()->setMenuBar.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroll);
}

void MainWindow::BuildSettings() {
    QGroupBox* group = PlaceGroup(Content_, names::kSettingsGroup, "信息配置", 329, 473, 232, 208);
    Layout_.Add(group, {Share::None, Share::All, Share::Map, Share::None});
    // Creates the path fields and their pickers inside the group; the loops below find them by
    // object name, so this must come before them.
    Paths_ = new ServerPathFields(*group, Dialogs_);
    // The path fields take the group's extra width, their pickers stay at its right.
    for (const char* field :
         {names::kMapInfoPath, names::kMonsterFilePath, names::kMapFolderPath}) {
        Layout_.Add(&ContentControl<QLineEdit>(field), {Share::None, Share::None, Share::Map});
    }
    for (const char* picker :
         {names::kBrowseMapInfo, names::kBrowseMonsterFile, names::kBrowseMapFolder}) {
        Layout_.Add(&ContentControl<QPushButton>(picker), {Share::Map});
    }
    new FirstStartGuide(ContentControl<QFrame>(names::kMapFrame), *Paths_);
    PlaceLabel(group, names::kRangeLabel, "刷怪范围：", 12, 112, 62, 12);
    PlaceLabel(group, names::kCountLabel, "刷怪个数：", 87, 112, 62, 12);
    PlaceLabel(group, names::kTimeLabel, "刷怪时间：", 159, 112, 62, 12);
    const auto steps = NumberField::Arrows::StepWithinLimits;
    // Each field starts with the text given here; the cell-click handler in WireMap reads all
    // three as text at click time.
    RangeField_ = PlaceNumber(group, names::kRangeField, "10", 0, 400, steps, 11, 130, 40);
    CountField_ = PlaceNumber(group, names::kCountField, "10", 1, 50, steps, 86, 130, 40);
    TimeField_ = PlaceNumber(group, names::kTimeField, "8", 1, 360, steps, 160, 130, 40);
    ClearButton_ = PlaceButton(group, names::kClearButton, "清空刷怪配置", 13, 163, 92, 28);
    SaveButton_ = PlaceButton(group, names::kSaveButton, "保存刷怪配置", 126, 163, 92, 28);
    // In the gap between them: the status bar covers the group's lower edge.
    OpenButton_ = Place(new QToolButton(group), names::kOpenButton, 106, 163, 19, 28);
    OpenButton_->setText(QStringLiteral("打开刷怪配置"));
    OpenButton_->setToolTip(QStringLiteral("打开刷怪配置（Ctrl+O），也可把文件拖到窗口上"));
    OpenButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
}

void MainWindow::BuildSpawnFile() {
    QGroupBox* group = PlaceGroup(Content_, names::kSpawnFileGroup, "刷怪文件", 567, 100, 243, 581);
    // The one text shared by the document, overlay, checker, find panel and selection parts; its
    // QTextDocument's modified flag drives the "*" in the title.
    SpawnList_ = Place(new QPlainTextEdit(group), names::kSpawnList, 6, 14, 229, 559);
    SpawnList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A TAB reaches past a map name or a coordinate of a real list: five digits.
    SpawnList_->setTabStopDistance(
        SpawnList_->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    Layout_.Add(group, {Share::Map, Share::None, Share::Rest, Share::All});
    Layout_.Add(SpawnList_, {Share::None, Share::None, Share::Rest, Share::All});
    // Outside its group box, so never seen, however wide the group; it has no handler.
    Layout_.Add(PlaceButton(group, names::kHiddenSaveButton, "保存配置", 632, 169, 104, 32),
                {Share::Rest});
    // Over the list's top lines while it is shown.
    DiskBar_ = Place(new DiskChangeBar(group), names::kDiskChangeBar, 6, 14, 229, 58);
    Layout_.Add(DiskBar_, {Share::None, Share::None, Share::Rest, Share::None});
}

void MainWindow::BuildStatusBar() {
    // Each later part update names its part by kTotalPart, kZoomPart or kWorldFilesPart, so the
    // order of these five entries and those constants must agree.
    StatusBar_ = Place(new StatusBar({{8, false, "               "},
                                      {190, true, "Kestrune 开发组"},
                                      {50, false, ""},
                                      {64, true, ""},
                                      {500, true, "      使用说明：README.md"}},
                                     Content_),
                       names::kStatusBar, 0, 666, 817, 20);
    Layout_.Add(StatusBar_, {Share::None, Share::All, Share::All, Share::None});
}

void MainWindow::WireServer() {
    // New list files reload both lists and reread the world, while a new map folder only updates
    // the checker's server.
    connect(Paths_, &ServerPathFields::ListFilesChanged, this, &MainWindow::OnListFilesChanged);
    connect(Paths_, &ServerPathFields::MapFolderChanged, Checking_, &SpawnChecking::UpdateServer);
    // Both signals carry a message that replaces the total part's text until ShowTotal next writes
    // over it.
    for (const auto said :
         {&ServerPathFields::SettingNotStored, &ServerPathFields::ServerFolderRead}) {
        connect(Paths_, said, this, [this](const QString& message) {
            StatusBar_->SetPartText(kTotalPart, TextFromQt(message));
        });
    }
    connect(World_, &WorldReading::WorldRead, this, &MainWindow::OnWorldRead);
    connect(Lists_, &ServerLists::MapChosen, this, &MainWindow::OnMapChosen);
    connect(Lists_, &ServerLists::MonsterChosen, this, &MainWindow::OnMonsterChosen);
    // The statistics panel is handed the checker's server each time the checker reports an update.
    connect(Checking_, &SpawnChecking::ServerUpdated, this,
            [this] { Statistics_->SetServer(Checking_->Server()); });
    connect(Statistics_, &StatisticsPanel::MapChosen, this,
            [this](const std::string& map) { Lists_->ChooseMapNamed(map); });
}

void MainWindow::WireMap() {
    // Reports on the status bar, using the checker's check of the list.
    auto* feedback = new PlacementFeedback(*StatusBar_, Checking_->Check(), this);
    connect(Frame_, &MapFrame::CellClicked, this, [this, feedback](int x, int y) {
        // With the select tool checked, a click on a cell places nothing here.
        if (Commands_->Selecting()) {
            return;
        }
        // The session gives a reason to refuse, for example after OnMapChosen found no map file to
        // show; the feedback reports it and nothing is placed.
        if (const std::optional<ClickRefusal> why = Document_->Session().WhyNoSpawn()) {
            feedback->Refused(*why);
            return;
        }
        // Read at the moment of the click, so a changed field affects only later spawns; the text
        // goes to PlaceSpawn exactly as typed.
        const std::string range = EditText(*RangeField_);
        const std::string count = EditText(*CountField_);
        const std::string time = EditText(*TimeField_);
        feedback->Placed(
            Document_->PlaceSpawn(x, y, {range, count, time}, Overlay_->LastShownLine()));
    });
    connect(Frame_, &MapFrame::ZoomChanged, this,
            [this](const QString& zoom) { StatusBar_->SetPartText(kZoomPart, TextFromQt(zoom)); });
    // Every change of the spawns on the map refreshes the total in the status bar.
    connect(Overlay_, &SpawnOverlay::Changed, this, &MainWindow::ShowTotal);
}

void MainWindow::WireSelection() {
    new SelectTool(*Frame_, *Overlay_, *Commands_, this);
    auto* edits = new SelectionEdits(*Overlay_, *SpawnList_, *Frame_, Document_->Session(), this);
    new SelectedLineMarks(*SpawnList_, *Overlay_);
    auto* panel = new BatchEditPanel(*edits, *Overlay_, *this);
    // The select-all action already carries the standard Select All key on the window, so that key
    // works too.
    connect(&Commands_->SelectAllSpawns(), &QAction::triggered, Overlay_, &SpawnOverlay::SelectAll);
    connect(&Commands_->EditSelected(), &QAction::triggered, panel, &BatchEditPanel::Open);
}

void MainWindow::WireProblems() {
    auto* panel = new ProblemPanel(*Checking_, *this);
    connect(Checking_, &SpawnChecking::ProblemsRequested, panel, &ProblemPanel::Open);
    connect(&Commands_->ShowProblems(), &QAction::triggered, panel, &ProblemPanel::Open);
    connect(panel, &ProblemPanel::LineChosen, SpawnsOnMap_, &SpawnsOnMap::ShowLineInList);
    // Searches from the block the list's cursor is in, forward or backward; an invalid block means
    // there is no further problem in that direction, and nothing moves.
    const auto step = [this](bool forward) {
        const QTextBlock line =
            NextProblemLine(Checking_->Check(), SpawnList_->textCursor().blockNumber(), forward);
        if (line.isValid()) {
            SpawnsOnMap_->ShowLineInList(line);
        }
    };
    connect(&Commands_->NextProblem(), &QAction::triggered, this, [step] { step(true); });
    connect(&Commands_->PreviousProblem(), &QAction::triggered, this, [step] { step(false); });
    // Each finished check marks the overlay again with the levels of the new problems.
    connect(&Checking_->Check(), &SpawnListCheck::Checked, Overlay_,
            [this] { Overlay_->MarkProblems(ProblemLevels(Checking_->Check())); });
    auto* find = new FindPanel(*SpawnList_, *this);
    connect(&Commands_->Find(), &QAction::triggered, find, &FindPanel::OpenFind);
    connect(&Commands_->GoToLine(), &QAction::triggered, find, &FindPanel::OpenGoToLine);
}

void MainWindow::WireSpawnFile() {
    // Each shortcut is parented to the window, so it lives as long as the window and fires
    // wherever the focus is inside it.
    const auto shortcut = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    connect(OpenButton_, &QToolButton::clicked, this, &MainWindow::Open);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); });
    shortcut(QKeySequence(Qt::Key_F1), [this] { ShowReadme(*this); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Document_->Save(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { Document_->SaveAs(); });
    // The save button does Save As, while Ctrl+S saves to the current path through Save.
    connect(SaveButton_, &QPushButton::clicked, this, [this] { Document_->SaveAs(); });
    connect(ClearButton_, &QPushButton::clicked, this, [this] { Document_->Clear(); });
    // A file dropped on the list opens too, instead of its name going into the text.
    auto* drops = new FileDrops(this);
    drops->Watch(*this);
    // Drops on the list land on its viewport, not on the list widget, so the viewport is watched
    // as well as the window.
    drops->Watch(*SpawnList_->viewport());
    connect(drops, &FileDrops::Dropped, this,
            [this](const QString& path) { Document_->OpenDropped(TextFromQt(path)); });
    // A newly opened text is followed by the spawns on the map.
    connect(Document_, &SpawnDocument::Opened, SpawnsOnMap_, &SpawnsOnMap::FollowNewText);
    connect(Document_, &SpawnDocument::PathChanged, this, &MainWindow::ShowCurrentFile);
    // setWindowModified shows "*" only where the title holds Qt's [*] placeholder, which
    // changeEvent keeps at the end of every title.
    connect(SpawnList_->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
    // Changes of the file on the disk: the bar offers the choices while the list has
    // unsaved changes.
    connect(Document_, &SpawnDocument::ChangedOnDisk, DiskBar_, &DiskChangeBar::Show);
    connect(Document_, &SpawnDocument::DiskSettled, DiskBar_, &QWidget::hide);
    connect(DiskBar_, &DiskChangeBar::OverwriteChosen, this,
            [this] { Document_->OverwriteDisk(); });
    connect(DiskBar_, &DiskChangeBar::ReloadChosen, this, [this] { Document_->ReloadFromDisk(); });
    // Undo and redo from anywhere in the window; the list box takes its own keys
    // when it has the focus.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { SpawnList_->undo(); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        // Both redo keys go straight to the list's redo slot.
        connect(new QShortcut(keys, this), &QShortcut::activated, SpawnList_,
                &QPlainTextEdit::redo);
    }
}

void MainWindow::BuildMenus() {
    using Menu = WindowMenus::Menu;
    using Keys = QKeySequence;
    Menus_ = new WindowMenus(*this);
    // The bar goes into the column layout from BuildContent, and its height is added to the
    // opening size by the constructor.
    layout()->setMenuBar(&Menus_->Bar());
    WindowMenus& menus = *Menus_;
    menus.Add(Menu::File, "打开刷怪配置…", Keys(Qt::CTRL | Qt::Key_O), [this] { Open(); });
    menus.AddRecentFiles(Menu::File, "最近打开的文件",
                         [this](const std::string& path) { Document_->OpenDropped(path); });
    // Read once here; ShowCurrentFile refreshes the menu after each path change.
    menus.ShowRecentFiles(ReadRecentFiles());
    menus.Add(Menu::File, "选择服务器文件夹…", Keys(), [this] { Paths_->ChooseServerFolder(); });
    menus.Add(Menu::File, "保存", Keys(Qt::CTRL | Qt::Key_S), [this] { Document_->Save(); });
    menus.Add(Menu::File, "另存为…", Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              [this] { Document_->SaveAs(); });
    menus.AddSeparator(Menu::File);
    menus.Add(Menu::File, "关闭", Keys(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    menus.Add(Menu::Edit, "撤销", Keys(Qt::CTRL | Qt::Key_Z), [this] { SpawnList_->undo(); });
    menus.Add(Menu::Edit, "重做", Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
              [this] { SpawnList_->redo(); });
    menus.AddSeparator(Menu::Edit);
    menus.AddAction(Menu::Edit, Commands_->Find());
    menus.AddAction(Menu::Edit, Commands_->GoToLine());
    menus.AddSeparator(Menu::Edit);
    menus.AddAction(Menu::Edit, Commands_->PlaceTool());
    menus.AddAction(Menu::Edit, Commands_->SelectTool());
    menus.AddAction(Menu::Edit, Commands_->SelectAllSpawns());
    menus.AddAction(Menu::Edit, Commands_->EditSelected());
    menus.Add(Menu::View, "放大", Keys(Qt::CTRL | Qt::Key_Equal), [this] { Frame_->ZoomBy(1); });
    menus.Add(Menu::View, "缩小", Keys(Qt::CTRL | Qt::Key_Minus), [this] { Frame_->ZoomBy(-1); });
    menus.Add(Menu::View, "原始大小", Keys(Qt::CTRL | Qt::Key_0),
              [this] { Frame_->ZoomToActualSize(); });
    menus.Add(Menu::View, "适合窗口", Keys(Qt::CTRL | Qt::Key_9),
              [this] { Frame_->FitMapToWindow(); });
    menus.AddSeparator(Menu::View);
    // These checkboxes must already exist in Content_, since ContentControl dereferences the
    // lookup.
    menus.AddToggle(Menu::View, ContentControl<QCheckBox>(names::kOnlyChosenMonster));
    menus.AddToggle(Menu::View, ContentControl<QCheckBox>(names::kServerWalls));
    // One toggle per layer in kWorldLayers order, then the heat toggle, all owned by Layers_.
    for (const WorldLayer layer : kWorldLayers) {
        menus.AddAction(Menu::View, Layers_->Toggle(layer));
    }
    menus.AddAction(Menu::View, Layers_->HeatToggle());
    menus.AddSeparator(Menu::View);
    menus.AddAction(Menu::View, Commands_->ShowProblems());
    menus.AddAction(Menu::View, Commands_->NextProblem());
    menus.AddAction(Menu::View, Commands_->PreviousProblem());
    menus.AddAction(Menu::View, Statistics_->OpenAction());
    menus.Add(Menu::Help, "使用说明", Keys(Qt::Key_F1), [this] { ShowReadme(*this); });
    menus.Add(Menu::Help, "快捷键", Keys(),
              [this] { ShowTextWindow(*this, QStringLiteral("快捷键"), Menus_->KeysText()); });
    menus.Add(Menu::Help, "关于 Kestrune", Keys(),
              [this] { ShowTextWindow(*this, QStringLiteral("关于 Kestrune"), AboutText()); });
}

void MainWindow::Open() {
    Document_->OpenChosen(Paths_->MapInfoFile());
}

void MainWindow::OnListFilesChanged() {
    // Both lists reload from the paths as they are now; the monster is then applied again so that
    // the session and the map take whatever the reloaded list has chosen.
    Lists_->Load(Paths_->MapInfoFile(), Paths_->MonsterFile());
    OnMonsterChosen();
    // The read reports back through WorldRead to OnWorldRead.
    World_->Read(Paths_->MapInfoFile());
}

void MainWindow::OnWorldRead() {
    // Dereferences the world without a check, so this is reached only through WorldRead.
    const ServerWorld& world = *World_->World();
    Lists_->AddMapItems(IncludedMapItems(world, World_->Paths().MapInfo));
    StatusBar_->SetPartText(kWorldFilesPart, WorldFilesText(world));
    StatusBar_->SetPartToolTip(kWorldFilesPart, WorldFilesToolTip(world, World_->Paths()));
    WorldView_->ShowWorld(World_->World());
    Checking_->UpdateServer();
    ShowTotal();
}

void MainWindow::OnMapChosen() {
    const std::string item = Lists_->ChosenMap();
    const MapEntry entry = ParseMapEntry(item);
    EditingSession& session = Document_->Session();
    // If the map file cannot be shown, the session gets no map and the world view follows an empty
    // name; the title and the total are left as they were.
    if (!Frame_->ShowMapFile(MapFilePath(Paths_->MapFolder(), entry.MapFile))) {
        // No click places a spawn until a map is shown.
        session.ShowNoMap();
        WorldView_->FollowShownMap({});
        Heat_->FollowShownMap();
        return;
    }
    session.ShowMap(item, entry);
    Overlay_->FollowShownMap();
    WorldView_->FollowShownMap(entry.MapName);
    Heat_->FollowShownMap();
    // The size in cells, at any zoom.
    const QSize cells = Frame_->MapSize();
    // For example, an item "m1" whose map is 100 by 80 cells gives "刷怪配置       m1       (100:80)";
    // changeEvent then appends the [*] placeholder.
    setWindowTitle(QtText("刷怪配置       " + item + "       (" + NumberToText(cells.width()) +
                          ":" + NumberToText(cells.height()) + ")"));
    ShowTotal();
}

void MainWindow::OnMonsterChosen() {
    Document_->Session().ChooseMonster(Lists_->ChosenMonster());
    SpawnsOnMap_->ShowChosenMonster();
}

void MainWindow::ShowTotal() {
    // Before any map is shown, the status bar keeps its opening text.
    const std::string& item = Document_->Session().State().CurrentMapEntry;
    if (!item.empty()) {
        const std::optional<MapDefinition>& map = WorldView_->ShownDefinition();
        // The notes join the map's flags and the frame's note with two spaces only when both are
        // non-empty: flags "A" and note "B" give "A  B", flags "" and note "B" give "B", flags "A"
        // and note "" give "A".
        std::string notes = map ? MapFlagsText(*map) : "";
        const std::string& readNote = Frame_->ShownMapNote();
        notes += notes.empty() || readNote.empty() ? readNote : "  " + readNote;
        StatusBar_->SetPartText(kTotalPart, TotalText(item, notes, Overlay_->Total()));
    }
}

void MainWindow::ShowCurrentFile() {
    const std::string& path = Document_->Path();
    // An empty path is not added to the recent files, but the note and tooltip are still set from
    // it.
    if (!path.empty()) {
        RememberRecentFile(path);
        Menus_->ShowRecentFiles(ReadRecentFiles());
    }
    StatusBar_->SetPartNote(kTotalPart, "刷怪文件：" + FileNameOf(path));
    StatusBar_->SetPartToolTip(kTotalPart, path);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Content_ && event->type() == QEvent::Resize) {
        // Passes how far the content exceeds the opening size; for example, content of 1018 by 788
        // gives 200 by 100. Content_ never falls below its minimum, so neither difference is
        // negative.
        Layout_.Apply(Content_->size() - kOpeningSize);
        // The frame's scroll ranges are refitted after the layout has moved and sized it.
        Frame_->FitScrollRanges();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ctrl+Q and the menu's close item both call close(), so they pass this check too; ignoring
    // the event keeps the window open.
    if (Document_->MayReplace()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    // The base class handles the event first; the checks below only add to it.
    QWidget::changeEvent(event);
    // Back in the window: the spawn file may have been changed elsewhere meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Document_->LookAtDisk();
    }
    // Whichever part sets the title, unsaved changes add "*" at its end.
    const QString placeholder = QStringLiteral("[*]");
    // setWindowTitle raises another WindowTitleChange; the endsWith check stops that second pass
    // from appending the placeholder again and again.
    if (event->type() == QEvent::WindowTitleChange && !windowTitle().endsWith(placeholder)) {
        setWindowTitle(windowTitle() + placeholder);
    }
}

}  // namespace kestrune
