/*
 * Ties the check of the spawn list to the window. UpdateServer builds a ServerData from the two
 * lists, the MAP folder and the world, hands it to the check with the world, and emits
 * ServerUpdated. Each Checked result is written as counts into one status bar part, and a click on
 * that part emits ProblemsRequested.
 */
#include "ui/spawn_checking.h"

#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "ui/problem_texts.h"
#include "ui/window_status.h"
#include "ui/world_texts.h"

namespace kestrune {

SpawnChecking::SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                             const ServerPathFields& paths, const WorldReading& world,
                             QObject* parent)
    : QObject(parent),
      Check_(new SpawnListCheck(list)),
      StatusBar_(statusBar),
      Lists_(lists),
      Paths_(paths),
      World_(world) {
    StatusBar_.SetPartToolTip(
        kProblemCountsPart,
        "刷怪文件的错误和警告，以及其他服务器文件的问题：单击打开问题列表（F8 / "
        "Shift+F8：下一个 / 上一个问题）");
    connect(Check_, &SpawnListCheck::Checked, this, &SpawnChecking::OnChecked);
    connect(&statusBar, &StatusBar::PartClicked, this, &SpawnChecking::OnStatusPartClicked);
}

ServerData SpawnChecking::KnownServer() const {
    // An empty list means that no list file was read: its names are not checked. The
    // maps are those of the world when it read the MapInfo file, its includes' too.
    ServerData server;
    const std::vector<std::string> maps =
        World_.MapInfoRead() ? World_.World()->MapItems() : Lists_.MapItems();
    if (!maps.empty()) {
        // The map names go together with the MAP folder so their map files can be found.
        server.SetMaps(maps, Paths_.MapFolder());
    }
    const std::vector<std::string> monsters = Lists_.MonsterItems();
    if (!monsters.empty()) {
        server.SetMonsters(monsters);
    }
    return server;
}

void SpawnChecking::UpdateServer() {
    // A new ServerData takes the place of the old one instead of changing it, so holders of the
    // previous pointer keep theirs alive.
    Server_ = std::make_shared<ServerData>(KnownServer());
    Check_->SetServer(Server_, World_.World());
    emit ServerUpdated();
}

void SpawnChecking::OnChecked() {
    // The errors and warnings of the lines, followed by how many problems the world's files have.
    StatusBar_.SetPartText(kProblemCountsPart,
                           ProblemCountsText(Check_->ErrorCount(), Check_->WarningCount()) +
                               OtherFilesCountText(Check_->WorldProblems().size()));
}

void SpawnChecking::OnStatusPartClicked(int index, QPoint /*screenPosition*/) {
    // Clicks on other parts of the status bar are left to other handlers.
    if (index == kProblemCountsPart) {
        emit ProblemsRequested();
    }
}

}  // namespace kestrune
