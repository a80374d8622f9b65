#include "ui/spawn_list_check.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/text/text.h"
#include "ui/problem_texts.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// Long enough to wait out a burst of typing, short enough to follow it at once.
constexpr int kPauseMilliseconds = 150;

constexpr std::string_view kParagraphSeparator = "\u2029";

bool HasError(const SpawnListCheck::MarkedLine& line) {
    return std::ranges::any_of(
        line.Codes, [](ProblemCode code) { return LevelOf(code) == ProblemLevel::Error; });
}

}  // namespace

SpawnListCheck::SpawnListCheck(QPlainTextEdit& list)
    : QObject(&list), List_(list), Viewport_(list.viewport()) {
    Pause_.setSingleShot(true);
    Pause_.setInterval(kPauseMilliseconds);
    connect(&Pause_, &QTimer::timeout, this, &SpawnListCheck::CheckNow);
    connect(list.document(), &QTextDocument::contentsChange, &Pause_, qOverload<>(&QTimer::start));
    Viewport_->installEventFilter(this);
    Pause_.start();
}

void SpawnListCheck::SetServer(ServerData server) {
    Server_ = std::move(server);
    Pause_.start();
}

void SpawnListCheck::CheckNow() {
    Pause_.stop();
    const QTextDocument& document = *List_.document();
    // The raw text holds the lines, one per block, between paragraph separators; taken
    // whole, it costs a fraction of the blocks' texts one by one.
    const std::vector<std::string> lines =
        SplitText(TextFromQt(document.toRawText()), kParagraphSeparator);
    Marked_.clear();
    Errors_ = 0;
    Warnings_ = 0;
    std::size_t lastLine = 0;
    // Problems come in line order: those of one line follow each other.
    for (const Problem& problem : CheckSpawnLines(lines, Server_)) {
        ++(LevelOf(problem.Code) == ProblemLevel::Error ? Errors_ : Warnings_);
        if (problem.Line != lastLine) {
            lastLine = problem.Line;
            const QTextBlock line = document.findBlockByNumber(static_cast<int>(problem.Line) - 1);
            Marked_.push_back({QTextCursor(line), {}});
        }
        Marked_.back().Codes.push_back(problem.Code);
    }
    Mark();
    emit Checked();
}

void SpawnListCheck::Mark() {
    // Two formats, each shared by all its marks.
    const auto lineFormat = [](const QColor& background) {
        QTextCharFormat format;
        format.setBackground(background);
        format.setProperty(QTextFormat::FullWidthSelection, true);
        return format;
    };
    const QTextCharFormat error = lineFormat(kErrorLineMark);
    const QTextCharFormat warning = lineFormat(kWarningLineMark);
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(static_cast<qsizetype>(Marked_.size()));
    for (const MarkedLine& line : Marked_) {
        marks.push_back({line.Line, HasError(line) ? error : warning});
    }
    List_.setExtraSelections(marks);
}

bool SpawnListCheck::eventFilter(QObject* watched, QEvent* event) {
    // Only the watched viewport is compared: the box may be half destroyed when its
    // viewport's last events arrive.
    if (event->type() != QEvent::ToolTip || watched != Viewport_) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, Viewport_);
    }
    return true;
}

QString SpawnListCheck::ToolTipAt(QPoint position) const {
    // The nearest text position; below the last line or between lines is no line.
    const QTextCursor at = List_.cursorForPosition(position);
    const QRect lineArea = List_.cursorRect(at);
    if (position.y() < lineArea.top() || position.y() > lineArea.bottom()) {
        return {};
    }
    // The marks keep their line order through edits, so they can be searched by position.
    const auto marked =
        std::ranges::lower_bound(Marked_, at.block().position(), {},
                                 [](const MarkedLine& line) { return line.Line.position(); });
    if (marked == Marked_.end() || marked->Line.block() != at.block()) {
        return {};
    }
    std::string text;
    for (ProblemCode code : marked->Codes) {
        text += text.empty() ? "" : "\n";
        text += ProblemLine(code);
    }
    return QtText(text);
}

}  // namespace kestrune
