#include "ui/main_window.h"

#include <QPalette>

#include <QGroupBox>
#include <QLabel>
#include <QShortcut>

#include "ui/toolkit/fonts.h"

namespace kestrune {

namespace {

// Names the control as the layout does and puts it at (left, top) in its parent.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                   int width, int height) {
    return Place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                         int width, int height) {
    return Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width,
                 height);
}

QGroupBox* PlaceGroup(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
    return Place(new QGroupBox(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

NumberField* PlaceNumber(QWidget* parent, const char* name, const char* text, double lowest,
                         double highest, NumberField::Arrows arrows, int left, int top, int width) {
    auto* field =
        Place(new NumberField(lowest, highest, arrows, parent), name, left, top, width, 20);
    field->SetText(QString::fromUtf8(text));
    return field;
}

QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                           int maximum, int left, int top, int width, int height) {
    auto* bar = Place(new QScrollBar(orientation, parent), name, left, top, width, height);
    bar->setRange(1, maximum);
    bar->setValue(1);
    bar->setSingleStep(10);
    bar->setPageStep(100);
    return bar;
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, FileWriteSteps& writeSteps, QWidget* parent)
    : QWidget(parent), Dialogs_(dialogs), WriteSteps_(writeSteps) {
    setWindowTitle(QStringLiteral("Kestrune"));
    setFont(WindowFont());
    // Opens at the layout's size, and grows from there.
    resize(kOpeningSize);
    setMinimumSize(kOpeningSize);
    move(50, 50);
    BuildMapView();
    BuildLists();
    BuildInformationSettings();
    BuildSpawnFile();
    BuildAreaTool();
    BuildStatusBar();
    Overlay_ = new SpawnOverlay(*SpawnList_->document(), this);
    Check_ = new SpawnListCheck(*SpawnList_);
    MapCanvas_->SetOverlayPainter(
        [this](QPainter& painter, const QRect& visible) { Overlay_->Paint(painter, visible); });
    WireEvents();
    WireSpawnFileCommands();
    OnServerWallsToggled();
    LoadSettingsAndLists();
}

void MainWindow::BuildMapView() {
    Viewport_ = Place(new QFrame(this), "外形框1", 8, 8, 533, 440);
    Viewport_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Dark around the map, so that the canvas's own extent shows.
    QPalette frameColours = Viewport_->palette();
    frameColours.setColor(QPalette::Window, QColor(64, 64, 64));
    Viewport_->setPalette(frameColours);
    Viewport_->setAutoFillBackground(true);
    Layout_.Add(Viewport_, {Share::None, Share::None, Share::Map, Share::Map});
    MapCanvas_ = Place(new Canvas(Viewport_), "画板1", 1, 1, 303, 271);
    MapCanvas_->SetSize(303, 271);
    VerticalScroll_ = PlaceScrollBar(this, "纵向滚动条1", Qt::Vertical, 400, 543, 8, 16, 440);
    HorizontalScroll_ = PlaceScrollBar(this, "横向滚动条1", Qt::Horizontal, 300, 9, 448, 550, 16);
    Layout_.Add(VerticalScroll_, {Share::Map, Share::None, Share::None, Share::Map});
    Layout_.Add(HorizontalScroll_, {Share::None, Share::Map, Share::Map, Share::None});
    // Over the frame's lower edge, so that the pointer position stays readable.
    PointerLabel_ = PlaceLabel(this, "标签7", "000 000", 262, 434, 46, 12);
    QPalette colours = PointerLabel_->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 0, 0));
    colours.setColor(QPalette::Window, QColor(200, 240, 200));
    PointerLabel_->setPalette(colours);
    PointerLabel_->setAutoFillBackground(true);
    // Also over the frame's lower edge, left of the pointer position.
    OnlyChosenMonster_ = Place(new QCheckBox(QStringLiteral("只显示所选怪物"), this),
                               "onlyChosenMonster", 10, 431, 120, 16);
    OnlyChosenMonster_->setAutoFillBackground(true);
    ServerWalls_ = Place(new QCheckBox(QStringLiteral("按服务器阻挡显示"), this), "serverWalls",
                         135, 431, 125, 16);
    ServerWalls_->setAutoFillBackground(true);
    ServerWalls_->setChecked(true);
    for (QWidget* onFrameEdge :
         std::initializer_list<QWidget*>{PointerLabel_, OnlyChosenMonster_, ServerWalls_}) {
        Layout_.Add(onFrameEdge, {Share::None, Share::Map, Share::None, Share::None});
    }
}

void MainWindow::BuildLists() {
    // Each list gives 24 pixels of its height to its filter, above it: the status bar
    // covers the lower end of the group boxes.
    QGroupBox* maps = PlaceGroup(this, "分组框3", "地图列表", 8, 472, 150, 208);
    MapFilter_ = Place(new QLineEdit(maps), "mapFilter", 5, 12, 140, 22);
    MapList_ = Place(new QListWidget(maps), "列表框2", 5, 36, 140, 166);
    QGroupBox* monsters = PlaceGroup(this, "分组框2", "怪物列表", 167, 472, 150, 208);
    MonsterFilter_ = Place(new QLineEdit(monsters), "monsterFilter", 5, 12, 139, 22);
    MonsterList_ = Place(new QListWidget(monsters), "列表框1", 5, 36, 139, 167);
    for (QLineEdit* filter : {MapFilter_, MonsterFilter_}) {
        filter->setPlaceholderText(QStringLiteral("筛选"));
        filter->setClearButtonEnabled(true);
    }
    for (QWidget* group : std::initializer_list<QWidget*>{maps, monsters}) {
        Layout_.Add(group, {Share::None, Share::Map, Share::None, Share::Rest});
    }
    for (QWidget* list : std::initializer_list<QWidget*>{MapList_, MonsterList_}) {
        Layout_.Add(list, {Share::None, Share::None, Share::None, Share::Rest});
    }
}

void MainWindow::BuildInformationSettings() {
    QGroupBox* group = PlaceGroup(this, "分组框5", "信息配置", 329, 473, 232, 208);
    Layout_.Add(group, {Share::None, Share::All, Share::None, Share::None});
    PlaceLabel(group, "标签1", "MapInfo：", 21, 23, 54, 12);
    MapInfoPath_ = Place(new QLineEdit(group), "编辑框1", 75, 18, 134, 20);
    BrowseMapInfoButton_ = PlaceButton(group, "按钮4", "…", 210, 18, 18, 18);
    PlaceLabel(group, "标签2", "怪物DB导出：", 4, 52, 66, 12);
    MonsterFilePath_ = Place(new QLineEdit(group), "编辑框2", 75, 48, 134, 20);
    BrowseMonsterFileButton_ = PlaceButton(group, "按钮5", "…", 210, 48, 18, 18);
    PlaceLabel(group, "标签3", "MAP文件夹：", 9, 80, 61, 12);
    MapFolderPath_ = Place(new QLineEdit(group), "编辑框3", 76, 75, 134, 20);
    BrowseMapFolderButton_ = PlaceButton(group, "按钮6", "…", 210, 75, 18, 18);
    PlaceLabel(group, "标签4", "刷怪范围：", 12, 112, 62, 12);
    PlaceLabel(group, "标签5", "刷怪个数：", 87, 112, 62, 12);
    PlaceLabel(group, "标签6", "刷怪时间：", 159, 112, 62, 12);
    const auto steps = NumberField::Arrows::StepWithinLimits;
    RangeField_ = PlaceNumber(group, "编辑框4", "10", 0, 400, steps, 11, 130, 40);
    CountField_ = PlaceNumber(group, "编辑框5", "10", 1, 50, steps, 86, 130, 40);
    TimeField_ = PlaceNumber(group, "编辑框6", "8", 1, 360, steps, 160, 130, 40);
    ClearButton_ = PlaceButton(group, "按钮3", "清空刷怪配置", 13, 163, 92, 28);
    SaveButton_ = PlaceButton(group, "按钮2", "保存刷怪配置", 126, 163, 92, 28);
    // In the gap between them: the status bar covers the group's lower edge.
    OpenButton_ = Place(new QToolButton(group), "openButton", 106, 163, 19, 28);
}

void MainWindow::BuildSpawnFile() {
    QGroupBox* group = PlaceGroup(this, "分组框4", "刷怪文件", 567, 100, 243, 581);
    SpawnList_ = Place(new QPlainTextEdit(group), "编辑框7", 6, 14, 229, 559);
    SpawnList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Layout_.Add(group, {Share::Map, Share::None, Share::Rest, Share::All});
    Layout_.Add(SpawnList_, {Share::None, Share::None, Share::Rest, Share::All});
    // Outside its group box, so never seen; it has no handler.
    PlaceButton(group, "按钮1", "保存配置", 632, 169, 104, 32);
}

void MainWindow::BuildAreaTool() {
    QGroupBox* group = PlaceGroup(this, "分组框1", "地图画坐标(新)", 567, 9, 243, 86);
    Layout_.Add(group, {Share::Map, Share::None, Share::None, Share::None});
    // The arrows only report the press; OnCornerSpin does the stepping.
    const auto reports = NumberField::Arrows::ReportOnly;
    PlaceLabel(group, "标签11", "X:", 13, 22, 13, 24);
    Corner1X_ = PlaceNumber(group, "编辑框8", "000", 1, 3000, reports, 30, 25, 45);
    PlaceLabel(group, "标签12", "Y:", 99, 22, 13, 24);
    Corner1Y_ = PlaceNumber(group, "编辑框9", "000", 1, 3000, reports, 111, 25, 45);
    PlaceLabel(group, "标签10", "X:", 13, 46, 13, 24);
    Corner2X_ = PlaceNumber(group, "编辑框10", "000", 1, 3000, reports, 30, 49, 45);
    PlaceLabel(group, "标签13", "Y:", 98, 46, 13, 24);
    Corner2Y_ = PlaceNumber(group, "编辑框11", "000", 1, 3000, reports, 111, 49, 45);
    DrawAreaButton_ = PlaceButton(group, "按钮7", "确定", 186, 29, 44, 33);
}

void MainWindow::BuildStatusBar() {
    StatusBar_ = Place(new StatusBar({{8, false, "               "},
                                      {190, true, "Kestrune 开发组"},
                                      {50, false, ""},
                                      {500, true, "      使用说明：README.md"}},
                                     this),
                       "状态条1", 0, 666, 817, 20);
    Layout_.Add(StatusBar_, {Share::None, Share::All, Share::All, Share::None});
    StatusBar_->SetPartToolTip(kProblemCountsPart,
                               "刷怪文件的错误和警告：单击列出问题，选中一项即跳到该行");
}

void MainWindow::WireEvents() {
    connect(MapList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            OnMapSelected();
        }
    });
    connect(MonsterList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            OnMonsterSelected();
        }
    });
    connect(BrowseMapInfoButton_, &QPushButton::clicked, this, [this] { OnBrowseMapInfo(); });
    connect(BrowseMonsterFileButton_, &QPushButton::clicked, this, [this] { OnBrowseDbFile(); });
    connect(BrowseMapFolderButton_, &QPushButton::clicked, this, [this] { OnBrowseMapDir(); });
    connect(ClearButton_, &QPushButton::clicked, this, [this] { OnClearSpawnFile(); });
    connect(SaveButton_, &QPushButton::clicked, this, [this] { OnSaveSpawnFile(); });
    connect(DrawAreaButton_, &QPushButton::clicked, this, [this] { OnDrawArea(); });
    for (NumberField* corner : {Corner1X_, Corner1Y_, Corner2X_, Corner2Y_}) {
        connect(corner, &NumberField::SpinPressed, this,
                [this, corner](int step) { OnCornerSpin(*corner, step); });
    }
    connect(VerticalScroll_, &QScrollBar::valueChanged, this, [this] { OnVScroll(); });
    connect(HorizontalScroll_, &QScrollBar::valueChanged, this, [this] { OnHScroll(); });
    connect(MapCanvas_, &Canvas::LeftButtonPressed, this, [this](int x, int y, int keys) {
        OnCanvasMouseDown(x, y, Qt::KeyboardModifiers(keys));
    });
    connect(MapCanvas_, &Canvas::PointerMoved, this,
            [this](int x, int y) { OnCanvasMouseMove(x, y); });
    connect(MapCanvas_, &Canvas::RightButtonPressed, this, &MainWindow::OnCanvasRightButton);
    connect(MapCanvas_, &Canvas::ShiftDragged, this, &MainWindow::OnSpawnDragged);
    // The wheel over the canvas, and over the frame where a small map leaves it empty.
    MapCanvas_->installEventFilter(this);
    Viewport_->installEventFilter(this);
    connect(MapCanvas_, &Canvas::MiddleDragged, this, &MainWindow::OnCanvasMiddleDrag);
    const auto shortcut = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomBy(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomBy(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomBy(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomToActualSize(); });
    connect(Overlay_, &SpawnOverlay::Changed, this, &MainWindow::OnSpawnsChanged);
    connect(SpawnList_, &QPlainTextEdit::cursorPositionChanged, this,
            &MainWindow::OnListCursorMoved);
    connect(MapFilter_, &QLineEdit::textChanged, this,
            [this] { FilterList(*MapList_, *MapFilter_); });
    connect(MonsterFilter_, &QLineEdit::textChanged, this,
            [this] { FilterList(*MonsterList_, *MonsterFilter_); });
    connect(OnlyChosenMonster_, &QCheckBox::toggled, this, &MainWindow::OnOnlyChosenMonsterToggled);
    connect(ServerWalls_, &QCheckBox::toggled, this, &MainWindow::OnServerWallsToggled);
    connect(Check_, &SpawnListCheck::Checked, this, &MainWindow::OnSpawnListChecked);
    connect(StatusBar_, &StatusBar::PartClicked, this, &MainWindow::OnStatusPartClicked);
    connect(MapFolderPath_, &QLineEdit::textChanged, this, &MainWindow::UpdateCheckedServer);
    // Undo and redo from anywhere in the window; the list box takes its own keys
    // when it has the focus.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { SpawnList_->undo(); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, SpawnList_,
                &QPlainTextEdit::redo);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout_.Apply(size() - kOpeningSize);
    UpdateScrollRanges();
}

}  // namespace kestrune
