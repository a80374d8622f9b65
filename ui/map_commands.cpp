/*
 * Creates each command as a QAction owned by this object, gives it an object name and its
 * shortcut, and adds it to the window so the key works there. The two tools sit in a QActionGroup,
 * which is exclusive by default, so checking one unchecks the other. The place tool starts
 * checked, which makes Selecting() read false.
 */
#include "ui/map_commands.h"

namespace kestrune {

MapCommands::MapCommands(QWidget& window)
    : QObject(&window),
      Tools_(new QActionGroup(this)),
      PlaceTool_(Add(window, "placeTool", "放置", QKeySequence(Qt::CTRL | Qt::Key_1))),
      SelectTool_(Add(window, "selectTool", "选择", QKeySequence(Qt::CTRL | Qt::Key_2))),
      SelectAll_(Add(window, "selectAllSpawns", "选择本图全部刷怪点", QKeySequence::SelectAll)),
      EditSelected_(
          Add(window, "editSelected", "修改所选刷怪点…", QKeySequence(Qt::CTRL | Qt::Key_E))),
      Find_(Add(window, "findInList", "在刷怪文件中查找…", QKeySequence::Find)),
      GoToLine_(Add(window, "goToLine", "转到行…", QKeySequence(Qt::CTRL | Qt::Key_G))),
      NextProblem_(Add(window, "nextProblem", "下一个问题", QKeySequence(Qt::Key_F8))),
      PreviousProblem_(
          Add(window, "previousProblem", "上一个问题", QKeySequence(Qt::SHIFT | Qt::Key_F8))),
      ShowProblems_(Add(window, "showProblems", "问题列表", QKeySequence(Qt::CTRL | Qt::Key_8))) {
    for (QAction* tool : {PlaceTool_, SelectTool_}) {
        tool->setCheckable(true);
        Tools_->addAction(tool);
    }
    PlaceTool_->setChecked(true);
    PlaceTool_->setToolTip(QStringLiteral("放置（Ctrl+1）：单击地图放置所选怪物的刷怪点"));
    SelectTool_->setToolTip(QStringLiteral(
        "选择（Ctrl+2）：单击选择刷怪点，Ctrl+单击增减，拖动框选，拖动方框边缘改变范围；"
        "Delete 删除，方向键移动一格（Shift：十格），Ctrl+C / Ctrl+V 复制粘贴"));
}

QAction* MapCommands::Add(QWidget& window, const char* name, const char* text,
                          const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(keys);
    // Adding the action to the window makes its shortcut work without any menu; a menu that lists
    // it later shows this same action.
    window.addAction(action);
    return action;
}

}  // namespace kestrune
