#include "ui/spawn_checking.h"

#include <optional>
#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "ui/problem_texts.h"
#include "ui/window_status.h"

namespace kestrune {

namespace {

// The problem list names this many problems at most, so that it fits the screen.
constexpr std::size_t kListedProblems = 20;

std::string ListedProblem(const QTextBlock& line, ProblemCode code) {
    return "第 " + std::to_string(line.blockNumber() + 1) + " 行  " + ProblemLine(code);
}

}  // namespace

SpawnChecking::SpawnChecking(QPlainTextEdit& list, StatusBar& statusBar, const ServerLists& lists,
                             const ServerPaths& paths, Dialogs& dialogs, QObject* parent)
    : QObject(parent),
      Check_(new SpawnListCheck(list)),
      StatusBar_(statusBar),
      Lists_(lists),
      Paths_(paths),
      Dialogs_(dialogs) {
    StatusBar_.SetPartToolTip(kProblemCountsPart,
                              "刷怪文件的错误和警告：单击列出问题，选中一项即跳到该行");
    connect(Check_, &SpawnListCheck::Checked, this, &SpawnChecking::OnChecked);
    connect(&statusBar, &StatusBar::PartClicked, this, &SpawnChecking::OnStatusPartClicked);
}

void SpawnChecking::UpdateServer() {
    // An empty list means that no list file was read: its names are not checked.
    ServerData server;
    const std::vector<std::string> maps = Lists_.MapItems();
    if (!maps.empty()) {
        server.SetMaps(maps, Paths_.MapFolder());
    }
    const std::vector<std::string> monsters = Lists_.MonsterItems();
    if (!monsters.empty()) {
        server.SetMonsters(monsters);
    }
    Check_->SetServer(std::move(server));
}

void SpawnChecking::OnChecked() {
    StatusBar_.SetPartText(kProblemCountsPart,
                           ProblemCountsText(Check_->ErrorCount(), Check_->WarningCount()));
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
    if (items.empty()) {
        return;
    }
    const std::size_t problems = Check_->ErrorCount() + Check_->WarningCount();
    if (problems > lines.size()) {
        items.push_back("…… 另有 " + std::to_string(problems - lines.size()) + " 个问题");
    }
    const std::optional<std::size_t> chosen =
        Dialogs_.ChooseFromMenu(items, screenPosition.x(), screenPosition.y());
    if (chosen && *chosen < lines.size()) {
        emit LineChosen(lines[*chosen]);
    }
}

}  // namespace kestrune
