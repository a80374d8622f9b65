// The spawns of the list on the shown map. Each line of the list is read once when
// it changes and its spawn kept with the line, so that an edit costs what it
// changes, however long the list; the map's squares, its total and what lies under
// the pointer all come from there.
#pragma once

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/spawns/checker.h"
#include "core/spawns/editing_session.h"
#include "core/spawns/spawn_marks.h"

namespace kestrune {

class SpawnOverlay : public QObject {
    Q_OBJECT

public:
    // The spawns of the list's lines on the map that the session shows.
    SpawnOverlay(QTextDocument& list, const EditingSession& session, QObject* parent = nullptr);
    ~SpawnOverlay() override;

    // The session shows another map: its spawns are shown now (map names match in
    // ASCII letters without case); before any map, none are.
    void FollowShownMap();

    // Paints and finds only the spawns of this monster; nothing paints them all.
    void ShowOnlyMonster(std::optional<std::string> monster);

    // Also paints, inside each spawn's square, the square in which the servers pick
    // its cells (see ServerSquare); off until turned on.
    void ShowServerSquares(bool shown);

    // The sum of the counts of the shown map's spawn lines.
    std::int32_t Total() const;

    // The spawn of the line, whatever its map; nothing for a line that is no spawn.
    const std::optional<SpawnMark>& MarkOf(const QTextBlock& line) const;

    // The line whose square lies under the cell (the smallest where squares
    // overlap), or an invalid block.
    QTextBlock SpawnAt(int x, int y) const;

    // The lines of every spawn whose centre is that of the smallest square under the
    // cell (a stack of spawns on one cell, or the one spawn), in line order.
    std::vector<QTextBlock> StackAt(int x, int y) const;

    // The last line of the list with a spawn on the shown map, or an invalid block.
    QTextBlock LastShownLine() const;

    // The selection: spawns of the shown map, drawn in their own colour. A selected
    // line stays selected through edits of its text; choosing another map empties it.
    // The selected lines, in line order.
    std::vector<QTextBlock> SelectedLines() const;
    // Selects the lines' spawns, with or without those selected already.
    void Select(const std::vector<QTextBlock>& lines, bool keepOthers);
    void ToggleSelected(const QTextBlock& line);
    // Selects every painted spawn whose centre lies within the cells.
    void SelectWithin(const QRect& cells, bool keepOthers);
    void SelectAll();

    // Outlines the squares of these lines in red (an error) or yellow (warnings only),
    // until the next call; a line that changes loses its outline until then.
    void MarkProblems(const std::vector<std::pair<QTextBlock, ProblemLevel>>& lines);

    // The line of the smallest square whose outline passes within `tolerance` cells
    // of the cell, or an invalid block.
    QTextBlock EdgeAt(int x, int y, int tolerance) const;

    // The spawn under the cell, and the spawn of this line (an invalid block: none),
    // are drawn highlighted.
    void HoverAt(int x, int y);
    void SetCurrent(const QTextBlock& line);

    // The shown map's spawns and their captions, within the visible cells.
    void Paint(QPainter& painter, const QRect& visible) const;

    // The cells whose painting changed since the last call: only they, and a caption's
    // reach in pixels beyond them, need a repaint.
    QRect TakeChangedArea();
    static constexpr QSize kCaptionReach{160, 24};

signals:
    // What Paint draws or Total gives has changed.
    void Changed();
    // Other spawns are selected.
    void SelectionChanged();

private:
    struct LineSpawn;

    void OnContentsChange(int position, int removed, int added);
    void Read(QTextBlock line);
    bool IsShown(const SpawnMark& mark) const;
    bool IsPainted(const SpawnMark& mark) const;
    void Forget(const LineSpawn* spawn);
    void Collect();
    const LineSpawn* SpawnUnder(int x, int y) const;
    void Highlight(const LineSpawn*& highlighted, const LineSpawn* spawn);
    void Touch(const LineSpawn* spawn);
    void TouchAll();
    void SelectionChangedNow();
    std::vector<QTextBlock> LinesOf(const std::unordered_set<const LineSpawn*>& spawns) const;
    const QImage& CaptionImage(const std::string& text) const;

    QPointer<QTextDocument> List_;
    const EditingSession& Session_;
    std::optional<std::string> Monster_;
    bool ServerSquares_ = false;
    std::unordered_set<const LineSpawn*> Shown_;
    std::int64_t Sum_ = 0;
    const LineSpawn* Hovered_ = nullptr;
    const LineSpawn* Current_ = nullptr;
    std::unordered_set<const LineSpawn*> Selected_;  // within Shown_
    bool SelectionTouched_ = false;                  // a selected line went
    std::unordered_map<const LineSpawn*, ProblemLevel> Problems_;
    QRect ChangedArea_;
    // Captions drawn once and copied onto the map at every repaint, by their text.
    mutable std::unordered_map<std::string, QImage> Captions_;
};

}  // namespace kestrune
