// The spawn checker in the window: what it knows of the server (the two lists, the
// MAP folder and the world of the Envir folder), its counts of errors and warnings in
// the status bar, and the problem list that a click on the counts opens. The list
// also names the problems of the world's files, each with its file and line.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>

#include <vector>
#include "ui/server_lists.h"
#include "ui/server_paths.h"

#include "core/spawns/world_checker.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/status_bar.h"
#include "ui/world_reading.h"

namespace kestrune {

class SpawnChecking : public QObject {
    Q_OBJECT

public:
    SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                  const ServerPathFields& paths, const WorldReading& world, Dialogs& dialogs,
                  QObject* parent);

    // The lists, the MAP folder or the world changed: the world's files and the lines
    // are checked against them again.
    void UpdateServer();

    // The check of the list's lines, whose results arrive with its Checked signal.
    const SpawnListCheck& Check() const { return *Check_; }

signals:
    // A problem was chosen from the list: its line.
    void LineChosen(const QTextBlock& line);

private:
    void OnChecked();
    void OnStatusPartClicked(int index, QPoint screenPosition);
    ServerData KnownServer() const;

    SpawnListCheck* Check_;
    StatusBar& StatusBar_;
    const ServerLists& Lists_;
    const ServerPathFields& Paths_;
    const WorldReading& World_;
    std::vector<FileProblem> WorldProblems_;
    Dialogs& Dialogs_;
};

}  // namespace kestrune
