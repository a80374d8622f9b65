#include "ui/main_window.h"

#include <QPalette>

#include "ui/handlers/map_view.h"
#include "ui/handlers/paths_and_lists.h"
#include "ui/handlers/placement.h"
#include "ui/handlers/spawn_list.h"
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
    field->setText(QString::fromUtf8(text));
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

MainWindow::MainWindow(EditorState& editorState, Dialogs& windowDialogs, QWidget* parent)
    : QWidget(parent), state(editorState), dialogs(windowDialogs) {
    setWindowTitle(QStringLiteral("Kestrune"));
    setFont(WindowFont());
    setFixedSize(818, 688);
    move(50, 50);
    BuildMapView();
    BuildLists();
    BuildInformationSettings();
    BuildSpawnFile();
    BuildAreaTool();
    BuildStatusBar();
    WireEvents();
    LoadSettingsAndLists(*this);
}

void MainWindow::BuildMapView() {
    外形框1 = Place(new QFrame(this), "外形框1", 8, 8, 533, 440);
    外形框1->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Dark around the map, so that the canvas's own extent shows.
    QPalette frameColours = 外形框1->palette();
    frameColours.setColor(QPalette::Window, QColor(64, 64, 64));
    外形框1->setPalette(frameColours);
    外形框1->setAutoFillBackground(true);
    画板1 = Place(new Canvas(外形框1), "画板1", 1, 1, 303, 271);
    画板1->SetSize(303, 271);
    纵向滚动条1 = PlaceScrollBar(this, "纵向滚动条1", Qt::Vertical, 400, 543, 8, 16, 440);
    横向滚动条1 = PlaceScrollBar(this, "横向滚动条1", Qt::Horizontal, 300, 9, 448, 550, 16);
    // Over the frame's lower edge, so that the pointer position stays readable.
    标签7 = PlaceLabel(this, "标签7", "000 000", 262, 434, 46, 12);
    QPalette colours = 标签7->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 0, 0));
    colours.setColor(QPalette::Window, QColor(200, 240, 200));
    标签7->setPalette(colours);
    标签7->setAutoFillBackground(true);
}

void MainWindow::BuildLists() {
    分组框3 = PlaceGroup(this, "分组框3", "地图列表", 8, 472, 150, 208);
    列表框2 = Place(new QListWidget(分组框3), "列表框2", 5, 12, 140, 190);
    分组框2 = PlaceGroup(this, "分组框2", "怪物列表", 167, 472, 150, 208);
    列表框1 = Place(new QListWidget(分组框2), "列表框1", 5, 12, 139, 191);
}

void MainWindow::BuildInformationSettings() {
    分组框5 = PlaceGroup(this, "分组框5", "信息配置", 329, 473, 232, 208);
    QWidget* group = 分组框5;
    标签1 = PlaceLabel(group, "标签1", "MapInfo：", 21, 23, 54, 12);
    编辑框1 = Place(new QLineEdit(group), "编辑框1", 75, 18, 134, 20);
    按钮4 = PlaceButton(group, "按钮4", "…", 210, 18, 18, 18);
    标签2 = PlaceLabel(group, "标签2", "怪物DB导出：", 4, 52, 66, 12);
    编辑框2 = Place(new QLineEdit(group), "编辑框2", 75, 48, 134, 20);
    按钮5 = PlaceButton(group, "按钮5", "…", 210, 48, 18, 18);
    标签3 = PlaceLabel(group, "标签3", "MAP文件夹：", 9, 80, 61, 12);
    编辑框3 = Place(new QLineEdit(group), "编辑框3", 76, 75, 134, 20);
    按钮6 = PlaceButton(group, "按钮6", "…", 210, 75, 18, 18);
    标签4 = PlaceLabel(group, "标签4", "刷怪范围：", 12, 112, 62, 12);
    标签5 = PlaceLabel(group, "标签5", "刷怪个数：", 87, 112, 62, 12);
    标签6 = PlaceLabel(group, "标签6", "刷怪时间：", 159, 112, 62, 12);
    const auto steps = NumberField::Arrows::StepWithinLimits;
    编辑框4 = PlaceNumber(group, "编辑框4", "10", 0, 400, steps, 11, 130, 40);
    编辑框5 = PlaceNumber(group, "编辑框5", "10", 1, 50, steps, 86, 130, 40);
    编辑框6 = PlaceNumber(group, "编辑框6", "8", 1, 360, steps, 160, 130, 40);
    按钮3 = PlaceButton(group, "按钮3", "清空刷怪配置", 13, 163, 92, 28);
    按钮2 = PlaceButton(group, "按钮2", "保存刷怪配置", 126, 163, 92, 28);
}

void MainWindow::BuildSpawnFile() {
    分组框4 = PlaceGroup(this, "分组框4", "刷怪文件", 567, 100, 243, 581);
    编辑框7 = Place(new QPlainTextEdit(分组框4), "编辑框7", 6, 14, 229, 559);
    编辑框7->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Outside its group box, so never seen; it has no handler.
    按钮1 = PlaceButton(分组框4, "按钮1", "保存配置", 632, 169, 104, 32);
}

void MainWindow::BuildAreaTool() {
    分组框1 = PlaceGroup(this, "分组框1", "地图画坐标(新)", 567, 9, 243, 86);
    QWidget* group = 分组框1;
    // The arrows only report the press; OnCornerSpin does the stepping.
    const auto reports = NumberField::Arrows::ReportOnly;
    标签11 = PlaceLabel(group, "标签11", "X:", 13, 22, 13, 24);
    编辑框8 = PlaceNumber(group, "编辑框8", "000", 1, 3000, reports, 30, 25, 45);
    标签12 = PlaceLabel(group, "标签12", "Y:", 99, 22, 13, 24);
    编辑框9 = PlaceNumber(group, "编辑框9", "000", 1, 3000, reports, 111, 25, 45);
    标签10 = PlaceLabel(group, "标签10", "X:", 13, 46, 13, 24);
    编辑框10 = PlaceNumber(group, "编辑框10", "000", 1, 3000, reports, 30, 49, 45);
    标签13 = PlaceLabel(group, "标签13", "Y:", 98, 46, 13, 24);
    编辑框11 = PlaceNumber(group, "编辑框11", "000", 1, 3000, reports, 111, 49, 45);
    按钮7 = PlaceButton(group, "按钮7", "确定", 186, 29, 44, 33);
}

void MainWindow::BuildStatusBar() {
    状态条1 = Place(new StatusBar({{8, false, "               "},
                                   {190, true, "Kestrune 开发组"},
                                   {50, false, ""},
                                   {500, true, "      使用说明：README.md"}},
                                  this),
                    "状态条1", 0, 666, 817, 20);
}

void MainWindow::WireEvents() {
    connect(列表框2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            OnMapSelected(*this);
        }
    });
    connect(列表框1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            OnMonsterSelected(*this);
        }
    });
    connect(按钮4, &QPushButton::clicked, this, [this] { OnBrowseMapInfo(*this); });
    connect(按钮5, &QPushButton::clicked, this, [this] { OnBrowseDbFile(*this); });
    connect(按钮6, &QPushButton::clicked, this, [this] { OnBrowseMapDir(*this); });
    connect(按钮3, &QPushButton::clicked, this, [this] { OnClearSpawnFile(*this); });
    connect(按钮2, &QPushButton::clicked, this, [this] { OnSaveSpawnFile(*this); });
    connect(按钮7, &QPushButton::clicked, this, [this] { OnDrawArea(*this); });
    for (NumberField* corner : {编辑框8, 编辑框9, 编辑框10, 编辑框11}) {
        connect(corner, &NumberField::spinPressed, this,
                [this, corner](int step) { OnCornerSpin(*this, *corner, step); });
    }
    connect(纵向滚动条1, &QScrollBar::valueChanged, this, [this] { OnVScroll(*this); });
    connect(横向滚动条1, &QScrollBar::valueChanged, this, [this] { OnHScroll(*this); });
    connect(画板1, &Canvas::leftButtonPressed, this,
            [this](int x, int y, int keys) { OnCanvasMouseDown(*this, x, y, keys); });
    connect(画板1, &Canvas::pointerMoved, this,
            [this](int x, int y, int keys) { OnCanvasMouseMove(*this, x, y, keys); });
}

}  // namespace kestrune
