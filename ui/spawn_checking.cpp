#include "ui/spawn_checking.h"

#include <optional>
#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "ui/problem_texts.h"
#include "ui/window_status.h"
#include "ui/world_texts.h"

namespace kestrune {

namespace {

// The problem list names this many problems at most, so that it fits the screen.
constexpr std::size_t kListedProblems = 20;

std::string ListedProblem(const QTextBlock& line, ProblemCode code) {
    return "第 " + std::to_string(line.blockNumber() + 1) + " 行  " + ProblemLine(code);
}

}  // namespace

SpawnChecking::SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                             const ServerPathFields& paths, const WorldReading& world,
                             Dialogs& dialogs, QObject* parent)
    : QObject(parent),
      Check_(new SpawnListCheck(list)),
      StatusBar_(statusBar),
      Lists_(lists),
      Paths_(paths),
      World_(world),
      Dialogs_(dialogs) {
    StatusBar_.SetPartToolTip(kProblemCountsPart,
                              "刷怪文件的错误和警告，以及其他服务器文件的问题：单击列出问题，选中刷"
                              "怪文件的一项即跳到该行");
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
        server.SetMaps(maps, Paths_.MapFolder());
    }
    const std::vector<std::string> monsters = Lists_.MonsterItems();
    if (!monsters.empty()) {
        server.SetMonsters(monsters);
    }
    return server;
}

void SpawnChecking::UpdateServer() {
    Server_ = std::make_shared<ServerData>(KnownServer());
    Check_->SetServer(Server_, World_.World());
    emit ServerUpdated();
}

void SpawnChecking::OnChecked() {
    StatusBar_.SetPartText(kProblemCountsPart,
                           ProblemCountsText(Check_->ErrorCount(), Check_->WarningCount()) +
                               OtherFilesCountText(Check_->WorldProblems().size()));
}

void SpawnChecking::OnStatusPartClicked(int index, QPoint screenPosition) {
    if (index != kProblemCountsPart) {
        return;
    }
    std::vector<std::string> items;
    std::vector<QTextBlock> lines;
    for (const SpawnListCheck::MarkedLine& marked : Check_->MarkedLines()) {
        for (ProblemCode code : marked.Codes) {
            if (lines.size() < kListedProblems) {
                items.push_back(ListedProblem(marked.Line.block(), code));
                lines.push_back(marked.Line.block());
            }
        }
    }
    for (const FileProblem& problem : Check_->WorldProblems()) {
        if (items.size() < kListedProblems) {
            items.push_back(OtherFileProblemLine(problem));
        }
    }
    if (items.empty()) {
        return;
    }
    const std::size_t problems =
        Check_->ErrorCount() + Check_->WarningCount() + Check_->WorldProblems().size();
    if (problems > items.size()) {
        items.push_back("…… 另有 " + std::to_string(problems - items.size()) + " 个问题");
    }
    const std::optional<std::size_t> chosen =
        Dialogs_.ChooseFromMenu(items, screenPosition.x(), screenPosition.y());
    if (chosen && *chosen < lines.size()) {
        emit LineChosen(lines[*chosen]);
    }
}

}  // namespace kestrune
