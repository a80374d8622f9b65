// The lines the checker found fault with, as the window walks and draws them: the
// next and previous problem line from the text cursor, and each line's level.
#pragma once

#include <QTextBlock>
#include <utility>
#include <vector>

#include "core/spawns/checker.h"
#include "ui/spawn_list_check.h"

namespace kestrune {

// The first problem line after `fromLine` (forward) or before it, going round the
// list's end; an invalid block when there is none.
QTextBlock NextProblemLine(const SpawnListCheck& check, int fromLine, bool forward);

// Each marked line with its level: an error when any of its problems is one.
std::vector<std::pair<QTextBlock, ProblemLevel>> ProblemLevels(const SpawnListCheck& check);

}  // namespace kestrune
