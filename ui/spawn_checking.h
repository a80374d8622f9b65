// The spawn checker in the window: what it knows of the server (the two lists, the
// MAP folder and the world of the Envir folder), its counts of errors and warnings in
// the status bar, a click on which asks for the problem panel, and the problems of
// the world's files, each with its file and line.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>
#include <memory>
#include <vector>

#include "core/spawns/world_checker.h"
#include "ui/server_lists.h"
#include "ui/server_paths.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/status_bar.h"
#include "ui/world_reading.h"

namespace kestrune {

class SpawnChecking : public QObject {
    Q_OBJECT

public:
    SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                  const ServerPathFields& paths, const WorldReading& world, QObject* parent);

    // The lists, the MAP folder or the world changed: the world's files and the lines
    // are checked against them again.
    void UpdateServer();

    // What the window knows of the server, shared by the work that reads its maps.
    const std::shared_ptr<ServerData>& Server() const { return Server_; }
    // The check of the list's lines, whose results arrive with its Checked signal.
    const SpawnListCheck& Check() const { return *Check_; }
    // The problems of the world's files, as of the last check.
    const std::vector<FileProblem>& WorldProblems() const { return Check_->WorldProblems(); }

signals:
    // Server() is a new one.
    void ServerUpdated();
    // The counts were clicked: the problems are to be shown.
    void ProblemsRequested();

private:
    void OnChecked();
    void OnStatusPartClicked(int index, QPoint screenPosition);
    ServerData KnownServer() const;

    SpawnListCheck* Check_;
    StatusBar& StatusBar_;
    const ServerLists& Lists_;
    const ServerPathFields& Paths_;
    const WorldReading& World_;
    std::shared_ptr<ServerData> Server_ = std::make_shared<ServerData>();
};

}  // namespace kestrune
