// The problem panel: every problem of the last check in a window of its own beside
// the main one, resizable, one row each with its file and line, map, monster, level,
// code and message, sortable by any column and filtered by level. Choosing a row of
// the spawn list's problems goes to its line. It takes the problems only from the
// check's results as they arrive.
#pragma once

#include <QComboBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <vector>

#include "ui/spawn_checking.h"
#include "ui/spawn_list_check.h"

namespace kestrune {

class ProblemPanel : public QWidget {
    Q_OBJECT

public:
    ProblemPanel(const SpawnChecking& checking, QWidget& window);

    // Shows the panel in front with the problems of the last check.
    void Open();

    QTableWidget& Table() { return *Table_; }
    QComboBox& LevelFilter() { return *Level_; }

signals:
    // A problem of this spawn list line was chosen.
    void LineChosen(const QTextBlock& line);

private:
    void Fill();
    void AddRow(const QString& file, int line, const std::string& lineText, ProblemCode code,
                int target);
    void Filter();
    void OnChosen(int row);

    const SpawnChecking& Checking_;
    QComboBox* Level_;
    QTableWidget* Table_;
    std::vector<QTextCursor> Lines_;  // the list lines the rows name, by the rows' targets
};

}  // namespace kestrune
