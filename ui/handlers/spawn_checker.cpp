// The spawn checker in the window: what it knows of the server, its counts in the
// status bar, and the problem list that the counts open.
#include <optional>
#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "ui/main_window.h"
#include "ui/problem_texts.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"

namespace kestrune {

namespace {

// The problem list names this many problems at most, so that it fits the screen.
constexpr std::size_t kListedProblems = 20;

std::string ListedProblem(const QTextBlock& line, ProblemCode code) {
    return "第 " + std::to_string(line.blockNumber() + 1) + " 行  " + ProblemLine(code);
}

}  // namespace

void MainWindow::UpdateCheckedServer() {
    // An empty list means that no list file was read: its names are not checked.
    ServerData server;
    const std::vector<std::string> maps = ItemTexts(*MapList_);
    if (!maps.empty()) {
        server.SetMaps(maps, EditText(*MapFolderPath_));
    }
    const std::vector<std::string> monsters = ItemTexts(*MonsterList_);
    if (!monsters.empty()) {
        server.SetMonsters(monsters);
    }
    Check_->SetServer(std::move(server));
}

void MainWindow::OnSpawnListChecked() {
    StatusBar_->SetPartText(kProblemCountsPart,
                            ProblemCountsText(Check_->ErrorCount(), Check_->WarningCount()));
}

void MainWindow::OnStatusPartClicked(int index, QPoint screenPosition) {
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
        ShowLineInList(lines[*chosen]);
    }
}

}  // namespace kestrune
