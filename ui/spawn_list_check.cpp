#include "ui/spawn_list_check.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/spawns/world_checker.h"
#include "core/text/text.h"
#include "ui/problem_texts.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// Long enough to wait out a burst of typing, short enough to follow it at once.
constexpr int kPauseMilliseconds = 150;

bool HasError(const SpawnListCheck::MarkedLine& line) {
    return std::ranges::any_of(
        line.Codes, [](ProblemCode code) { return LevelOf(code) == ProblemLevel::Error; });
}

}  // namespace

// What the checks read and keep from one check to the next: the server with the walls
// it read, where each line's monsters land, the world's places, and the problems of the
// world's own files, checked by the first check.
struct SpawnListCheck::CheckedServer {
    std::shared_ptr<ServerData> Server = std::make_shared<ServerData>();
    LandingSummaries Landings;
    std::shared_ptr<const ServerWorld> World;
    std::optional<WorldPlaces> Places;  // of World
    WorldProblemList WorldProblems;
};

SpawnListCheck::SpawnListCheck(QPlainTextEdit& list)
    : QObject(&list),
      List_(list),
      Viewport_(list.viewport()),
      Server_(std::make_shared<CheckedServer>()) {
    Pause_.setSingleShot(true);
    Pause_.setInterval(kPauseMilliseconds);
    connect(&Pause_, &QTimer::timeout, this, &SpawnListCheck::CheckNow);
    connect(list.document(), &QTextDocument::contentsChange, this, [this] {
        Work_.Cancel();  // its problems would be those of a text that is gone
        Pause_.start();
    });
    // Only the lines in view carry marks: the list box lays out every marked line, which
    // takes seconds for a list of 100,000 lines with a problem on each.
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, &SpawnListCheck::Mark);
    connect(list.document(), &QTextDocument::contentsChanged, this, &SpawnListCheck::Mark);
    Viewport_->installEventFilter(this);
    Pause_.start();
}

void SpawnListCheck::SetServer(std::shared_ptr<ServerData> server,
                               std::shared_ptr<const ServerWorld> world) {
    // A new one, as a running check may still use the old one.
    Server_ = std::make_shared<CheckedServer>();
    Server_->Server = std::move(server);
    Server_->World = std::move(world);
    Pause_.start();
}

void SpawnListCheck::SetCheckStartHook(std::function<void(std::stop_token)> hook) {
    StartHook_ = std::make_shared<const std::function<void(std::stop_token)>>(std::move(hook));
}

std::vector<Problem> SpawnListCheck::Problems(const std::vector<std::string>& lines,
                                              CheckedServer& server, std::stop_token stop) {
    if (!server.WorldProblems) {
        // First, so that the walls it reads stay in the server for the lines' checks.
        server.WorldProblems = std::make_shared<const std::vector<FileProblem>>(
            server.World ? CheckWorld(*server.World, *server.Server) : std::vector<FileProblem>());
        if (server.World) {
            server.Places.emplace(*server.World);
        }
    }
    std::vector<Problem> problems = CheckSpawnLines(lines, *server.Server, server.Landings, stop);
    if (!server.Places || stop.stop_requested()) {
        return problems;
    }
    // The checks against the world after the line's own, in line order as well.
    const std::size_t own = problems.size();
    for (FileProblem& problem : CheckSpawnsInWorld({}, lines, *server.Places)) {
        problems.push_back({problem.Line, problem.Code, std::move(problem.Message)});
    }
    std::ranges::inplace_merge(problems, problems.begin() + static_cast<std::ptrdiff_t>(own), {},
                               &Problem::Line);
    return problems;
}

void SpawnListCheck::CheckNow() {
    Pause_.stop();
    std::vector<std::string> lines = EditLines(List_);
    Work_.Run([this, lines = std::move(lines), server = Server_,
               hook = StartHook_](std::stop_token stop) -> std::function<void()> {
        if (hook) {
            (*hook)(stop);
        }
        std::vector<Problem> problems = Problems(lines, *server, stop);
        return [this, problems = std::move(problems), world = server->WorldProblems] {
            Show(problems, world);
        };
    });
}

void SpawnListCheck::Show(const std::vector<Problem>& problems, WorldProblemList worldProblems) {
    const QTextDocument& document = *List_.document();
    WorldProblems_ = std::move(worldProblems);
    Marked_.clear();
    Errors_ = 0;
    Warnings_ = 0;
    std::size_t lastLine = 0;
    // Problems come in line order: those of one line follow each other.
    for (const Problem& problem : problems) {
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
    // The marked lines keep their order through edits: those in view are found by position.
    const int first = List_.cursorForPosition(QPoint(0, 0)).block().position();
    const QTextBlock last = List_.cursorForPosition(QPoint(0, Viewport_->height())).block();
    const int end = last.position() + last.length();
    const auto byPosition = [](const MarkedLine& line) { return line.Line.position(); };
    const auto from = std::ranges::lower_bound(Marked_, first, {}, byPosition);
    const auto to = std::ranges::lower_bound(Marked_, end, {}, byPosition);
    QList<QTextEdit::ExtraSelection> marks;
    for (auto line = from; line != to; ++line) {
        marks.push_back({line->Line, HasError(*line) ? error : warning});
    }
    List_.setExtraSelections(marks);
}

bool SpawnListCheck::eventFilter(QObject* watched, QEvent* event) {
    // Only the watched viewport is compared: the box may be half destroyed when its
    // viewport's last events arrive.
    if (watched != Viewport_) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        Mark();  // more or fewer lines in view
    }
    if (event->type() != QEvent::ToolTip) {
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
