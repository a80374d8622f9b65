// The spawn checker over the spawn list box: the lines are checked as the servers
// read them, again after each change once typing pauses, on a thread of the check's
// own, so the box can be edited while a check runs: an edit stops the running check,
// and only the newest text's problems are shown. The world's own files are checked
// there too, once for each server. Lines with a problem are
// marked in the box (red with an error, yellow with warnings only) as they come into
// view, and a marked line's problems are its tooltip. The marks are no part of the text: they
// change neither the text nor its undo steps.
#pragma once

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "core/server/server_world.h"
#include "core/server/world_places.h"
#include "core/spawns/checker.h"
#include "core/spawns/world_checker.h"
#include "ui/background_work.h"

namespace kestrune {

inline const QColor kErrorLineMark(255, 200, 200);
inline const QColor kWarningLineMark(255, 240, 160);

class SpawnListCheck : public QObject {
    Q_OBJECT

public:
    struct MarkedLine {
        QTextCursor Line;                // on the line; it follows edits until the next check
        std::vector<ProblemCode> Codes;  // in the checker's order
    };

    // Checks the box's lines as the box changes; the check lives as long as the box.
    explicit SpawnListCheck(QPlainTextEdit& list);

    // What the checker knows of the server from now on, its world's safe zones and
    // gates among it; the world's files and the lines are checked again. Others may
    // ask the server at the same time.
    void SetServer(std::shared_ptr<ServerData> server, std::shared_ptr<const ServerWorld> world);

    // Starts a check of the lines now instead of after the pause.
    void CheckNow();

    // The lines with a problem, in line order, as the last check found them.
    const std::vector<MarkedLine>& MarkedLines() const { return Marked_; }
    std::size_t ErrorCount() const { return Errors_; }
    std::size_t WarningCount() const { return Warnings_; }
    // The problems of the world's files, as the last check found them.
    const std::vector<FileProblem>& WorldProblems() const { return *WorldProblems_; }

    // Called on the check's thread as each check starts, with the check's stop: a test
    // holds a check there to edit the box while it runs.
    void SetCheckStartHook(std::function<void(std::stop_token)> hook);

signals:
    // A check has ended, and the marks show its result.
    void Checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CheckedServer;
    using WorldProblemList = std::shared_ptr<const std::vector<FileProblem>>;

    static std::vector<Problem> Problems(const std::vector<std::string>& lines,
                                         CheckedServer& server, std::stop_token stop);
    void Show(const std::vector<Problem>& problems, WorldProblemList worldProblems);
    void Mark();
    QString ToolTipAt(QPoint position) const;

    QPlainTextEdit& List_;
    QWidget* Viewport_;  // where the pointer rests for a tooltip
    QTimer Pause_;
    std::shared_ptr<CheckedServer> Server_;  // the check's thread's alone while a check runs
    std::shared_ptr<const std::function<void(std::stop_token)>> StartHook_;
    std::vector<MarkedLine> Marked_;
    std::size_t Errors_ = 0;
    std::size_t Warnings_ = 0;
    WorldProblemList WorldProblems_ = std::make_shared<const std::vector<FileProblem>>();
    BackgroundWork Work_;  // last: its thread stops before the rest goes
};

}  // namespace kestrune
