/*
 * Writes to the status bar's total part either why a click placed no spawn or, once the next check
 * is done, the problems found on the line a click placed. Placed keeps a cursor on that line, and
 * OnChecked, queued after each check, looks the line up among the marked lines and then forgets
 * it. Refused forgets the line at once.
 */
#include "ui/placement_feedback.h"

#include <string>
#include <string_view>

#include "ui/problem_texts.h"
#include "ui/window_status.h"

namespace kestrune {

namespace {

std::string_view RefusalText(ClickRefusal why) {
    switch (why) {
        case ClickRefusal::NoMap:
            return "未放置刷怪点：没有显示地图，请在地图列表中选择一张能读出的地图";
        case ClickRefusal::NoMonster:
            return "未放置刷怪点：没有选择怪物，请先在怪物列表中选择怪物";
    }
    return {};
}

}  // namespace

PlacementFeedback::PlacementFeedback(StatusBar& statusBar, const SpawnListCheck& check,
                                     QObject* parent)
    : QObject(parent), StatusBar_(statusBar), Check_(check) {
    // Once everything else has followed the check, so that the total, which the map's
    // problem outlines bring up to date, does not cover what it says.
    connect(&check, &SpawnListCheck::Checked, this, &PlacementFeedback::OnChecked,
            Qt::QueuedConnection);
}

void PlacementFeedback::Refused(ClickRefusal why) {
    // Dropping the pending line keeps a later check from replacing this refusal text.
    Placed_ = QTextCursor();
    StatusBar_.SetPartText(kTotalPart, RefusalText(why));
}

void PlacementFeedback::Placed(const QTextBlock& line) {
    Placed_ = QTextCursor(line);
}

void PlacementFeedback::OnChecked() {
    if (Placed_.isNull()) {
        return;
    }
    // Cleared before the search, so a line is reported at most once; a placed line with no
    // problems leaves the status bar as it was.
    const QTextBlock placed = std::exchange(Placed_, QTextCursor()).block();
    for (const SpawnListCheck::MarkedLine& marked : Check_.MarkedLines()) {
        if (marked.Line.block() != placed) {
            continue;
        }
        // blockNumber counts from 0, while the shown line numbers count from 1.
        std::string text = "新刷怪点（第 " + std::to_string(placed.blockNumber() + 1) + " 行）";
        for (const ProblemCode code : marked.Codes) {
            text += "  " + ProblemLine(code);
        }
        StatusBar_.SetPartText(kTotalPart, text);
        return;
    }
}

}  // namespace kestrune
