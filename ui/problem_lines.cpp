/*
 * Reads the checker's marked lines to step from one problem line to the next, wrapping round at
 * either end, and to give each marked line a single level for drawing.
 */
#include "ui/problem_lines.h"

#include <algorithm>

namespace kestrune {

QTextBlock NextProblemLine(const SpawnListCheck& check, int fromLine, bool forward) {
    const std::vector<SpawnListCheck::MarkedLine>& marked = check.MarkedLines();
    if (marked.empty()) {
        return {};
    }
    const auto lineOf = [](const SpawnListCheck::MarkedLine& line) {
        return line.Line.blockNumber();
    };
    if (forward) {
        const auto next = std::ranges::find_if(marked, [&](const SpawnListCheck::MarkedLine& line) {
            return lineOf(line) > fromLine;
        });
        return (next != marked.end() ? *next : marked.front()).Line.block();
    }
    const auto previous = std::find_if(marked.rbegin(), marked.rend(),
                                       [&](const auto& line) { return lineOf(line) < fromLine; });
    return (previous != marked.rend() ? *previous : marked.back()).Line.block();
}

std::vector<std::pair<QTextBlock, ProblemLevel>> ProblemLevels(const SpawnListCheck& check) {
    std::vector<std::pair<QTextBlock, ProblemLevel>> levels;
    for (const SpawnListCheck::MarkedLine& marked : check.MarkedLines()) {
        // One error code is enough for the error level; otherwise the line is a warning.
        const bool error = std::ranges::any_of(
            marked.Codes, [](ProblemCode code) { return LevelOf(code) == ProblemLevel::Error; });
        levels.emplace_back(marked.Line.block(),
                            error ? ProblemLevel::Error : ProblemLevel::Warning);
    }
    return levels;
}

}  // namespace kestrune
