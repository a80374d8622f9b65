// The window's commands for working with many spawns, as actions with their keys,
// owned in one place so that a menu can list them: the two map tools, selecting
// every spawn of the map, editing the selected ones, finding text and going to a
// line in the list, and going through the checker's problems. Until a menu lists
// them, their keys work anywhere in the window.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QObject>
#include <QWidget>

namespace kestrune {

class MapCommands : public QObject {
    Q_OBJECT

public:
    // The actions' keys work in `window`.
    explicit MapCommands(QWidget& window);

    // 放置 (place, the default): a click on the map places a spawn.
    QAction& PlaceTool() { return *PlaceTool_; }
    // 选择 (select): a click selects, a drag draws a band or resizes a square.
    QAction& SelectTool() { return *SelectTool_; }
    bool Selecting() const { return SelectTool_->isChecked(); }

    QAction& SelectAllSpawns() { return *SelectAll_; }
    QAction& EditSelected() { return *EditSelected_; }
    QAction& Find() { return *Find_; }
    QAction& GoToLine() { return *GoToLine_; }
    QAction& NextProblem() { return *NextProblem_; }
    QAction& PreviousProblem() { return *PreviousProblem_; }
    QAction& ShowProblems() { return *ShowProblems_; }

private:
    QAction* Add(QWidget& window, const char* name, const char* text, const QKeySequence& keys);

    QActionGroup* Tools_;
    QAction* PlaceTool_;
    QAction* SelectTool_;
    QAction* SelectAll_;
    QAction* EditSelected_;
    QAction* Find_;
    QAction* GoToLine_;
    QAction* NextProblem_;
    QAction* PreviousProblem_;
    QAction* ShowProblems_;
};

}  // namespace kestrune
