// The spawn checker in the window: what it knows of the server (the two lists and
// the MAP folder), its counts of errors and warnings in the status bar, and the
// problem list that a click on the counts opens.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>

#include "ui/server_lists.h"
#include "ui/server_paths.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/status_bar.h"

namespace kestrune {

class SpawnChecking : public QObject {
    Q_OBJECT

public:
    SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                  const ServerPaths& paths, Dialogs& dialogs, QObject* parent);

    // The lists or the MAP folder changed: the lines are checked against them again.
    void UpdateServer();

signals:
    // A problem was chosen from the list: its line.
    void LineChosen(const QTextBlock& line);

private:
    void OnChecked();
    void OnStatusPartClicked(int index, QPoint screenPosition);

    SpawnListCheck* Check_;
    StatusBar& StatusBar_;
    const ServerLists& Lists_;
    const ServerPaths& Paths_;
    Dialogs& Dialogs_;
};

}  // namespace kestrune
