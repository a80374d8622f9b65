#include "ui/spawn_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "core/text/numbers.h"
#include "ui/spawn_caption.h"
#include "ui/spawn_overlay_line.h"
#include "ui/toolkit/mark_painting.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

const std::optional<SpawnMark> kNoMark;

// The cells a spawn paints, its caption's first cell included.
QRect AreaOf(const SpawnMark& mark) {
    return (SquareOf(mark) | QRect(mark.X - 10, mark.Y - 10, 1, 1)).adjusted(-1, -1, 1, 1);
}

// More distinct captions than a map ever shows at once: the cache starts again.
constexpr std::size_t kMostCaptions = 4096;

}  // namespace

SpawnOverlay::SpawnOverlay(QTextDocument& list, const EditingSession& session, QObject* parent)
    : QObject(parent), List_(&list), Session_(session) {
    connect(&list, &QTextDocument::contentsChange, this, &SpawnOverlay::OnContentsChange);
    for (QTextBlock line = list.begin(); line.isValid(); line = line.next()) {
        Read(line);
    }
}

SpawnOverlay::~SpawnOverlay() {
    if (List_ == nullptr) {
        return;
    }
    for (QTextBlock line = List_->begin(); line.isValid(); line = line.next()) {
        if (auto* spawn = static_cast<LineSpawn*>(line.userData())) {
            spawn->Owner = nullptr;
        }
    }
}

void SpawnOverlay::OnContentsChange(int position, int /*removed*/, int added) {
    // Lines that went are forgotten as the document deletes them; the lines that
    // now hold the changed text are read again.
    const QTextBlock last = List_->findBlock(position + added);
    for (QTextBlock line = List_->findBlock(position); line.isValid(); line = line.next()) {
        Read(line);
        if (line == last) {
            break;
        }
    }
    emit Changed();
    if (std::exchange(SelectionTouched_, false)) {
        emit SelectionChanged();
    }
}

void SpawnOverlay::Read(QTextBlock line) {
    // A selected line stays selected through its edits while its spawn is shown.
    const bool selected = Selected_.count(static_cast<const LineSpawn*>(line.userData())) != 0;
    const bool selectionTouched = SelectionTouched_;
    auto* spawn = new LineSpawn;
    spawn->Owner = this;
    spawn->Mark = ReadSpawnMark(TextFromQt(line.text()));
    line.setUserData(spawn);  // deletes the line's previous spawn, which forgets itself
    if (spawn->Mark && IsShown(*spawn->Mark)) {
        Shown_.insert(spawn);
        Sum_ += spawn->Mark->Count;
        Touch(spawn);
        if (selected) {
            // The same line, still selected: the selection has not changed.
            Selected_.insert(spawn);
            SelectionTouched_ = selectionTouched;
        }
    }
}

void SpawnOverlay::Touch(const LineSpawn* spawn) {
    if (spawn != nullptr && spawn->Mark) {
        ChangedArea_ |= AreaOf(*spawn->Mark);
    }
}

void SpawnOverlay::TouchAll() {
    ChangedArea_ = QRect(-(1 << 20), -(1 << 20), 1 << 22, 1 << 22);
}

QRect SpawnOverlay::TakeChangedArea() {
    return std::exchange(ChangedArea_, QRect());
}

void SpawnOverlay::Forget(const LineSpawn* spawn) {
    if (Shown_.erase(spawn) != 0) {
        Sum_ -= spawn->Mark->Count;
        Touch(spawn);
    }
    Problems_.erase(spawn);
    if (Selected_.erase(spawn) != 0) {
        SelectionTouched_ = true;
    }
    if (Hovered_ == spawn) {
        Hovered_ = nullptr;
    }
    if (Current_ == spawn) {
        Current_ = nullptr;
    }
}

bool SpawnOverlay::IsShown(const SpawnMark& mark) const {
    const std::string& shown = Session_.ShownMapName();
    return !shown.empty() && SameMapName(mark.Map, shown);
}

bool SpawnOverlay::IsPainted(const SpawnMark& mark) const {
    return !Monster_ || mark.Monster == *Monster_;
}

void SpawnOverlay::Collect() {
    TouchAll();
    Shown_.clear();
    Selected_.clear();
    Sum_ = 0;
    for (QTextBlock line = List_->begin(); line.isValid(); line = line.next()) {
        const auto* spawn = static_cast<const LineSpawn*>(line.userData());
        if (spawn != nullptr && spawn->Mark && IsShown(*spawn->Mark)) {
            Shown_.insert(spawn);
            Sum_ += spawn->Mark->Count;
        }
    }
    emit Changed();
    emit SelectionChanged();
}

void SpawnOverlay::FollowShownMap() {
    Collect();
}

void SpawnOverlay::ShowOnlyMonster(std::optional<std::string> monster) {
    Monster_ = std::move(monster);
    TouchAll();
    emit Changed();
}

void SpawnOverlay::ShowServerSquares(bool shown) {
    ServerSquares_ = shown;
    TouchAll();
    emit Changed();
}

std::int32_t SpawnOverlay::Total() const {
    return TruncateToInt32(static_cast<double>(Sum_));
}

const std::optional<SpawnMark>& SpawnOverlay::MarkOf(const QTextBlock& line) const {
    const auto* spawn = line.isValid() ? static_cast<const LineSpawn*>(line.userData()) : nullptr;
    return spawn != nullptr ? spawn->Mark : kNoMark;
}

const QImage& SpawnOverlay::CaptionImage(const std::string& text) const {
    const auto found = Captions_.find(text);
    if (found != Captions_.end()) {
        return found->second;
    }
    if (Captions_.size() >= kMostCaptions) {
        Captions_.clear();
    }
    QImage caption(CaptionSize(text), QImage::Format_ARGB32_Premultiplied);
    caption.fill(Qt::transparent);
    QPainter painter(&caption);
    PaintCaption(painter, 0, 0, text);
    return Captions_.emplace(text, std::move(caption)).first->second;
}

const SpawnOverlay::LineSpawn* SpawnOverlay::SpawnUnder(int x, int y) const {
    const LineSpawn* best = nullptr;
    qint64 bestArea = std::numeric_limits<qint64>::max();
    for (const LineSpawn* spawn : Shown_) {
        if (!IsPainted(*spawn->Mark)) {
            continue;
        }
        const QRect square = SquareOf(*spawn->Mark);
        const qint64 area = qint64(square.width()) * square.height();
        if (square.contains(x, y) && area < bestArea) {
            best = spawn;
            bestArea = area;
        }
    }
    return best;
}

QTextBlock SpawnOverlay::SpawnAt(int x, int y) const {
    const LineSpawn* spawn = SpawnUnder(x, y);
    for (QTextBlock line = List_->begin(); spawn != nullptr && line.isValid(); line = line.next()) {
        if (line.userData() == spawn) {
            return line;
        }
    }
    return {};
}

std::vector<QTextBlock> SpawnOverlay::StackAt(int x, int y) const {
    const LineSpawn* under = SpawnUnder(x, y);
    std::vector<QTextBlock> stack;
    for (QTextBlock line = List_->begin(); under != nullptr && line.isValid(); line = line.next()) {
        const auto* spawn = static_cast<const LineSpawn*>(line.userData());
        if (spawn != nullptr && Shown_.count(spawn) != 0 && IsPainted(*spawn->Mark) &&
            spawn->Mark->X == under->Mark->X && spawn->Mark->Y == under->Mark->Y) {
            stack.push_back(line);
        }
    }
    return stack;
}

QTextBlock SpawnOverlay::LastShownLine() const {
    // From the end: a map's block of lines often stands there, and a look at a line's
    // spawn costs no reading of its text.
    for (QTextBlock line = List_->lastBlock(); line.isValid() && !Shown_.empty();
         line = line.previous()) {
        if (Shown_.count(static_cast<const LineSpawn*>(line.userData())) != 0) {
            return line;
        }
    }
    return {};
}

void SpawnOverlay::HoverAt(int x, int y) {
    // The pointer moves often: only the shown spawns are looked at, never the list.
    Highlight(Hovered_, SpawnUnder(x, y));
}

void SpawnOverlay::SetCurrent(const QTextBlock& line) {
    Highlight(Current_, line.isValid() ? static_cast<const LineSpawn*>(line.userData()) : nullptr);
}

void SpawnOverlay::Highlight(const LineSpawn*& highlighted, const LineSpawn* spawn) {
    if (spawn != highlighted) {
        Touch(highlighted);
        Touch(spawn);
        highlighted = spawn;
        emit Changed();
    }
}

void SpawnOverlay::Paint(QPainter& painter, const QRect& visible) const {
    // The painter draws cells; captions keep their size in pixels at every zoom.
    const QTransform cellsToPixels = painter.transform();
    const double zoom = cellsToPixels.m11();
    const QRect bounds = cellsToPixels.inverted().mapRect(
        QRect(0, 0, painter.device()->width(), painter.device()->height()));
    const auto seen = [&](const SpawnMark& mark) {
        const QRect caption(mark.X - 10, mark.Y - 10, int(std::ceil(kCaptionReach.width() / zoom)),
                            int(std::ceil(kCaptionReach.height() / zoom)));
        return IsPainted(mark) && (SquareOf(mark) | caption).intersects(visible);
    };
    // The plain spawns first and the highlighted ones last, so that no other square or
    // caption covers them.
    // The pens of plain, selected and highlighted spawns, each with its fainter one.
    struct Pens {
        const QColor& Square;
        const QColor& Server;
    };
    const Pens plain{kMarkPurple, kMarkPurpleFaint};
    const Pens selected{kMarkSelected, kMarkSelectedFaint};
    const Pens highlighted{kMarkHighlight, kMarkHighlightFaint};
    std::vector<std::pair<const LineSpawn*, const Pens*>> painted;
    for (const LineSpawn* spawn : Shown_) {
        if (spawn != Hovered_ && spawn != Current_ && Selected_.count(spawn) == 0 &&
            seen(*spawn->Mark)) {
            painted.emplace_back(spawn, &plain);
        }
    }
    for (const LineSpawn* spawn : Selected_) {
        if (spawn != Hovered_ && spawn != Current_ && seen(*spawn->Mark)) {
            painted.emplace_back(spawn, &selected);
        }
    }
    for (const LineSpawn* spawn : {Current_, Hovered_}) {
        if (spawn != nullptr && Shown_.count(spawn) != 0 && seen(*spawn->Mark)) {
            painted.emplace_back(spawn, &highlighted);
        }
    }
    for (const auto& [spawn, pens] : painted) {
        const SpawnMark& mark = *spawn->Mark;
        const SquareCorners corners = RangeSquare(mark.X, mark.Y, mark.Range);
        PaintRectangle(painter, pens->Square, corners.Left, corners.Top, corners.Right,
                       corners.Bottom, bounds);
        // Around it, the level of its line's problems.
        if (const auto problem = Problems_.find(spawn); problem != Problems_.end()) {
            PaintRectangle(painter,
                           problem->second == ProblemLevel::Error ? kMarkError : kMarkWarning,
                           std::min(corners.Left, corners.Right) - 1,
                           std::min(corners.Top, corners.Bottom) - 1,
                           std::max(corners.Left, corners.Right) + 1,
                           std::max(corners.Top, corners.Bottom) + 1, bounds);
        }
        // Inside it, the cells from which the servers pick, fainter.
        if (const std::optional<SquareCorners> server =
                ServerSquares_ ? ServerSquare(mark) : std::nullopt) {
            PaintRectangle(painter, pens->Server, server->Left, server->Top, server->Right,
                           server->Bottom, bounds);
        }
    }
    // Captions keep their size in pixels, and below ×1 would cover the map.
    if (zoom < 1) {
        return;
    }
    // Spawns that share a centre share one caption, so that none is written over another.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<const SpawnMark*>> stacks;
    for (const auto& [spawn, pens] : painted) {
        stacks[{spawn->Mark->X, spawn->Mark->Y}].push_back(&*spawn->Mark);
    }
    painter.save();
    painter.resetTransform();
    for (auto& [centre, stack] : stacks) {
        // In one order however the set holds them, so that the caption stays put.
        std::ranges::sort(stack, {}, [](const SpawnMark* mark) {
            return std::tie(mark->Monster, mark->CountText, mark->Range);
        });
        const QPointF at = cellsToPixels.map(QPointF(centre.first - 10, centre.second - 10));
        painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())),
                          CaptionImage(StackCaption(stack)));
    }
    painter.restore();
}

}  // namespace kestrune
