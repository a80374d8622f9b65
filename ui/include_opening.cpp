/*
 * Watches the list's viewport for a left press with Ctrl alone, finds the include line under the
 * pointer, and opens the file it names through the document or warns that it is missing. A press
 * on an include line is swallowed, so the caret does not move; any other press goes on to the
 * list.
 */
#include "ui/include_opening.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <optional>
#include <string>

#include "core/files/any_case_names.h"
#include "core/files/paths.h"
#include "core/spawns/spawn_lines.h"
#include "ui/toolkit/qt_text.h"
#include "ui/world_texts.h"

namespace kestrune {

IncludeOpening::IncludeOpening(QPlainTextEdit& list, SpawnDocument& document,
                               const WorldReading& world, Dialogs& dialogs)
    : QObject(&list),
      List_(list),
      Viewport_(list.viewport()),
      Document_(document),
      World_(world),
      Dialogs_(dialogs) {
    Viewport_->installEventFilter(this);
}

bool IncludeOpening::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Viewport_ || event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* press = static_cast<QMouseEvent*>(event);
    // Modifiers must be exactly Ctrl: Ctrl+Shift+click passes through.
    return press->button() == Qt::LeftButton && press->modifiers() == Qt::ControlModifier &&
           OpenIncludeAt(press->position().toPoint());
}

bool IncludeOpening::OpenIncludeAt(QPoint position) {
    const std::string line = TextFromQt(List_.cursorForPosition(position).block().text());
    const SpawnLine parsed = ParseSpawnLine(line);
    if (parsed.Kind != SpawnLineKind::Include) {
        return false;
    }
    // The first field is "loadgen", the second the file's name.
    const std::string_view name = parsed.Text(line, SpawnField::X);
    const std::string& folder = World_.Paths().MonGenIncludes;
    const std::string path = JoinPath(folder, name);
    // An empty folder or name goes straight to the missing message, without a search.
    const std::optional<std::string> found =
        folder.empty() || name.empty() ? std::nullopt : FindFileInAnyCase(path);
    if (!found) {
        Dialogs_.ShowMessage(IncludeMissingText(path), MessageStyle::OkWarning,
                             kIncludeMissingTitle);
        // Still true, so the click on a missing include is swallowed too.
        return true;
    }
    Document_.OpenDropped(*found);
    return true;
}

}  // namespace kestrune
