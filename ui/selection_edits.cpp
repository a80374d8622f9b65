/*
 * Carries out the header's edits on the overlay's selected lines through ReplaceLines,
 * RemoveLines, InsertLineAfter or AppendText on the list. The constructor tracks the cell under
 * the pointer from MapFrame, which tells Paste where to put lines, and adds one QAction per
 * shortcut to the frame. Moves and field edits rewrite line texts with core helpers and pass them
 * on in the selection's order. A paste reads spawn marks from the clipboard text, shifts them onto
 * the shown map and selects the new lines.
 */
#include "ui/selection_edits.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <optional>
#include <utility>
#include <vector>

#include "core/spawns/spawn_marks.h"
#include "core/text/lines.h"
#include "core/text/numbers.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// The keys that move the selection, and by how many cells.
struct MoveKey {
    QKeySequence Keys;
    int Dx;
    int Dy;
};

// Gives eight keys: each arrow moves one cell, and with Shift ten, so Shift+Left gives dx -10.
std::vector<MoveKey> MoveKeys() {
    std::vector<MoveKey> keys;
    for (const auto& [key, dx, dy] :
         {std::tuple{Qt::Key_Left, -1, 0}, std::tuple{Qt::Key_Right, 1, 0},
          std::tuple{Qt::Key_Up, 0, -1}, std::tuple{Qt::Key_Down, 0, 1}}) {
        keys.push_back({QKeySequence(key), dx, dy});
        keys.push_back({QKeySequence(Qt::SHIFT | key), dx * 10, dy * 10});
    }
    return keys;
}

}  // namespace

SelectionEdits::SelectionEdits(SpawnOverlay& overlay, QPlainTextEdit& list, MapFrame& frame,
                               EditingSession& session, QObject* parent)
    : QObject(parent), Overlay_(overlay), List_(list), Session_(session) {
    connect(&frame, &MapFrame::PointerMoved, this, [this](int x, int y) { Pointer_ = {x, y}; });
    AddKeys(frame);
}

void SelectionEdits::AddKeys(MapFrame& frame) {
    const auto add = [this, &frame](const QKeySequence& keys, auto act) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, act);
        frame.AddMapAction(action);
    };
    add(QKeySequence::Delete, [this] { DeleteSelected(); });
    add(QKeySequence::Copy, [this] { CopySelected(); });
    add(QKeySequence::Paste, [this] { Paste(); });
    for (const MoveKey& key : MoveKeys()) {
        add(key.Keys, [this, dx = key.Dx, dy = key.Dy] { MoveSelected(dx, dy); });
    }
}

void SelectionEdits::DeleteSelected() {
    RemoveLines(Overlay_.SelectedLines());
}

void SelectionEdits::MoveSelected(int dx, int dy) {
    const std::vector<QTextBlock> lines = Overlay_.SelectedLines();
    std::vector<std::string> moved;
    moved.reserve(lines.size());
    for (const QTextBlock& line : lines) {
        // The mark supplies the spawn's current centre, which the offsets are added to.
        const SpawnMark& mark = *Overlay_.MarkOf(line);
        // The sum is taken in double before TruncateToInt32, so adding to a coordinate at the int
        // limit does not overflow int arithmetic.
        moved.push_back(MoveSpawnLine(TextFromQt(line.text()), mark,
                                      TruncateToInt32(double(mark.X) + dx),
                                      TruncateToInt32(double(mark.Y) + dy)));
    }
    // The lines and their new texts correspond by index.
    ReplaceLines(lines, moved);
}

void SelectionEdits::EditSelected(const FieldValues& values) {
    // Only the lines that change: an edit that changes nothing leaves no step to undo.
    std::vector<QTextBlock> lines;
    std::vector<std::string> edited;
    for (const QTextBlock& line : Overlay_.SelectedLines()) {
        const std::string text = TextFromQt(line.text());
        if (std::string changed = ReplaceFields(text, values); changed != text) {
            lines.push_back(line);
            edited.push_back(std::move(changed));
        }
    }
    ReplaceLines(lines, edited);
}

std::string SelectionEdits::CopiedText() const {
    std::string text;
    for (const QTextBlock& line : Overlay_.SelectedLines()) {
        // Every line, the last included, gets CR LF. An empty selection gives an empty text, and
        // CopySelected then leaves the clipboard as it is.
        text += TextFromQt(line.text()) + "\r\n";
    }
    return text;
}

void SelectionEdits::CopySelected() const {
    if (const std::string text = CopiedText(); !text.empty()) {
        QGuiApplication::clipboard()->setText(QtText(text));
    }
}

void SelectionEdits::Paste() {
    PasteAt(TextFromQt(QGuiApplication::clipboard()->text()), Pointer_);
}

void SelectionEdits::PasteAt(std::string_view text, QPoint cell) {
    const std::string& map = Session_.State().CurrentMapName;
    // With no map shown, a paste does nothing.
    if (map.empty()) {
        return;
    }
    std::string pasted;
    std::optional<QPoint> first;
    for (const std::string& line : SplitLines(text)) {
        const std::optional<SpawnMark> mark = ReadSpawnMark(line);
        if (!mark) {
            // Lines that are not spawn lines, such as comments or blank lines, are dropped.
            continue;
        }
        // Only the first spawn line sets the anchor; value_or keeps it after that. Lines at
        // (10,20) and (13,18) pasted at cell (50,50) land at (50,50) and (53,48).
        first = first.value_or(QPoint(mark->X, mark->Y));
        const std::string x =
            NumberToText(TruncateToInt32(double(cell.x()) + mark->X - first->x()));
        const std::string y =
            NumberToText(TruncateToInt32(double(cell.y()) + mark->Y - first->y()));
        // The map, X and Y fields are set, and the rest of each line stays as it was copied.
        pasted += ReplaceFields(line, {map, x, y}) + "\r\n";
    }
    if (pasted.empty()) {
        return;
    }
    // The last CR LF is dropped; the inserting code supplies the break after the last pasted line.
    pasted.pop_back();
    pasted.pop_back();
    const QTextBlock last = Overlay_.LastShownLine();
    const int before = List_.document()->blockCount();
    QTextBlock end;
    // When the shown map has lines, the paste goes after its last one; otherwise it goes to the
    // end of the list behind any header line TakeHeaderLine gives.
    if (last.isValid()) {
        end = InsertLineAfter(last, pasted);
    } else {
        const std::string lines = Session_.TakeHeaderLine() + pasted + "\r\n";
        // A break is put first when the list does not end with one, so the pasted text starts on a
        // line of its own.
        AppendText(List_, EndsWithLineBreak(List_) ? lines : "\r\n" + lines);
        // The appended text ends with CR LF, so the last block is the empty one after it, and the
        // block before it is the last pasted line.
        end = List_.document()->lastBlock().previous();
    }
    // The pasted lines are the last ones up to `end`.
    std::vector<QTextBlock> added;
    // The new blocks are counted from blockCount before and after the insert, and collected by
    // walking back from `end`, last first.
    for (int i = 0; i < List_.document()->blockCount() - before && end.isValid(); ++i) {
        added.push_back(end);
        end = end.previous();
    }
    // The new lines replace the selection rather than being added to it.
    Overlay_.Select(added, false);
}

}  // namespace kestrune
