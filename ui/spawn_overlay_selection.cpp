// The spawn overlay's selection, its problem outlines and the outline under a cell.
#include "ui/spawn_overlay.h"

#include <QRect>
#include <QTextBlock>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/spawn_overlay_line.h"

namespace kestrune {

std::vector<QTextBlock> SpawnOverlay::LinesOf(
    const std::unordered_set<const LineSpawn*>& spawns) const {
    std::vector<QTextBlock> lines;
    for (QTextBlock line = List_->begin(); line.isValid() && lines.size() < spawns.size();
         line = line.next()) {
        if (spawns.count(static_cast<const LineSpawn*>(line.userData())) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<QTextBlock> SpawnOverlay::SelectedLines() const {
    return LinesOf(Selected_);
}

void SpawnOverlay::Select(const std::vector<QTextBlock>& lines, bool keepOthers) {
    if (!keepOthers) {
        Selected_.clear();
    }
    for (const QTextBlock& line : lines) {
        const auto* spawn = static_cast<const LineSpawn*>(line.userData());
        if (Shown_.count(spawn) != 0) {
            Selected_.insert(spawn);
        }
    }
    SelectionChangedNow();
}

void SpawnOverlay::ToggleSelected(const QTextBlock& line) {
    const auto* spawn = static_cast<const LineSpawn*>(line.userData());
    if (Selected_.erase(spawn) == 0 && Shown_.count(spawn) != 0) {
        Selected_.insert(spawn);
    }
    SelectionChangedNow();
}

void SpawnOverlay::SelectWithin(const QRect& cells, bool keepOthers) {
    if (!keepOthers) {
        Selected_.clear();
    }
    for (const LineSpawn* spawn : Shown_) {
        if (IsPainted(*spawn->Mark) && cells.contains(spawn->Mark->X, spawn->Mark->Y)) {
            Selected_.insert(spawn);
        }
    }
    SelectionChangedNow();
}

void SpawnOverlay::SelectAll() {
    SelectWithin(
        QRect(QPoint(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2),
              QPoint(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2)),
        false);
}

void SpawnOverlay::SelectionChangedNow() {
    SelectionTouched_ = false;
    TouchAll();
    emit Changed();
    emit SelectionChanged();
}

void SpawnOverlay::MarkProblems(const std::vector<std::pair<QTextBlock, ProblemLevel>>& lines) {
    Problems_.clear();
    for (const auto& [line, level] : lines) {
        if (const auto* spawn = static_cast<const LineSpawn*>(line.userData())) {
            Problems_.emplace(spawn, level);
        }
    }
    TouchAll();
    emit Changed();
}

QTextBlock SpawnOverlay::EdgeAt(int x, int y, int tolerance) const {
    const LineSpawn* best = nullptr;
    qint64 bestArea = std::numeric_limits<qint64>::max();
    for (const LineSpawn* spawn : Shown_) {
        const QRect square = SquareOf(*spawn->Mark);
        const QRect outer = square.adjusted(-tolerance, -tolerance, tolerance, tolerance);
        const QRect inner =
            square.adjusted(tolerance + 1, tolerance + 1, -tolerance - 1, -tolerance - 1);
        const qint64 area = qint64(square.width()) * square.height();
        if (IsPainted(*spawn->Mark) && outer.contains(x, y) && !inner.contains(x, y) &&
            area < bestArea) {
            best = spawn;
            bestArea = area;
        }
    }
    std::unordered_set<const LineSpawn*> found;
    if (best != nullptr) {
        found.insert(best);
    }
    const std::vector<QTextBlock> lines = LinesOf(found);
    return lines.empty() ? QTextBlock() : lines.front();
}

}  // namespace kestrune
