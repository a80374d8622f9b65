// The one window of the program: every control where the layout puts it, named as
// in the layout (identifier and Qt object name alike), and the wiring of events
// to their handlers.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "core/composer.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/number_field.h"
#include "ui/toolkit/status_bar.h"

namespace kestrune {

class MainWindow : public QWidget {
public:
    // Builds the window and fills it from the settings file (the window-created event).
    MainWindow(EditorState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    EditorState& state;
    Dialogs& dialogs;

    // The map view.
    QFrame* 外形框1 = nullptr;
    Canvas* 画板1 = nullptr;
    QScrollBar* 纵向滚动条1 = nullptr;
    QScrollBar* 横向滚动条1 = nullptr;
    QLabel* 标签7 = nullptr;

    // The map list and the monster list.
    QGroupBox* 分组框3 = nullptr;
    QListWidget* 列表框2 = nullptr;
    QGroupBox* 分组框2 = nullptr;
    QListWidget* 列表框1 = nullptr;

    // Information settings: the three server paths, the spawn fields, clear and save.
    QGroupBox* 分组框5 = nullptr;
    QLabel* 标签1 = nullptr;
    QLineEdit* 编辑框1 = nullptr;
    QPushButton* 按钮4 = nullptr;
    QLabel* 标签2 = nullptr;
    QLineEdit* 编辑框2 = nullptr;
    QPushButton* 按钮5 = nullptr;
    QLabel* 标签3 = nullptr;
    QLineEdit* 编辑框3 = nullptr;
    QPushButton* 按钮6 = nullptr;
    QLabel* 标签4 = nullptr;
    QLabel* 标签5 = nullptr;
    QLabel* 标签6 = nullptr;
    NumberField* 编辑框4 = nullptr;
    NumberField* 编辑框5 = nullptr;
    NumberField* 编辑框6 = nullptr;
    QPushButton* 按钮3 = nullptr;
    QPushButton* 按钮2 = nullptr;

    // The spawn file.
    QGroupBox* 分组框4 = nullptr;
    QPlainTextEdit* 编辑框7 = nullptr;
    QPushButton* 按钮1 = nullptr;

    // Drawing two coordinates on the map.
    QGroupBox* 分组框1 = nullptr;
    QLabel* 标签11 = nullptr;
    NumberField* 编辑框8 = nullptr;
    QLabel* 标签12 = nullptr;
    NumberField* 编辑框9 = nullptr;
    QLabel* 标签10 = nullptr;
    NumberField* 编辑框10 = nullptr;
    QLabel* 标签13 = nullptr;
    NumberField* 编辑框11 = nullptr;
    QPushButton* 按钮7 = nullptr;

    StatusBar* 状态条1 = nullptr;

private:
    void BuildMapView();
    void BuildLists();
    void BuildInformationSettings();
    void BuildSpawnFile();
    void BuildAreaTool();
    void BuildStatusBar();
    void WireEvents();
};

}  // namespace kestrune
