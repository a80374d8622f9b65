/*
 * Writes the edited list's text to a recovery file shortly after edits, and removes that file when
 * the document's changes settle. When a file is opened, and when the program starts, a recovery
 * newer than its file is offered back. A single-shot timer restarts on each edit that leaves the
 * document modified, so a burst of typing is written once, kDelayMilliseconds after the last
 * change. WrittenFor_ records whose recovery exists, so that a switch to another file or a settle
 * removes the right one. Offer asks through Dialogs, then either removes the recovery or replaces
 * the document's text with it.
 */
#include "ui/recovery_keeper.h"

#include <QDateTime>
#include <QTextDocument>
#include <chrono>
#include <optional>
#include <vector>

#include "core/files/file_reading.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

constexpr std::string_view kRestoreTitle = "恢复未保存的修改";

std::string WrittenText(const Recovery& recovery) {
    // The file_clock time is converted to the system clock so that its seconds since the epoch can
    // go to QDateTime, which shows them in local time.
    const auto since = std::chrono::file_clock::to_sys(recovery.Written);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(since.time_since_epoch()).count();
    return TextFromQt(
        QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

std::string RestoreQuestion(const Recovery& recovery, std::size_t differing) {
    // An empty FilePath stands for a list without a file, and the question names that case instead
    // of a path.
    const std::string file =
        recovery.FilePath.empty() ? "（没有保存过的刷怪记录）" : recovery.FilePath;
    return "上次没有保存的刷怪记录可以恢复：\r\n" + file + "\r\n\r\n保存于 " +
           WrittenText(recovery) + "，与现在的内容有 " + std::to_string(differing) +
           " 行不同。\r\n\r\n要恢复吗？";
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(SpawnDocument& document, QPlainTextEdit& list, Dialogs& dialogs,
                               QObject* parent)
    : QObject(parent), Document_(document), List_(list), Dialogs_(dialogs) {
    Delay_.setSingleShot(true);
    Delay_.setInterval(kDelayMilliseconds);
    connect(&Delay_, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
    connect(list.document(), &QTextDocument::contentsChanged, this, &RecoveryKeeper::OnEdited);
    connect(&document, &SpawnDocument::ChangesSettled, this, &RecoveryKeeper::Forget);
    connect(&document, &SpawnDocument::Opened, this, [this] { OfferFor(Document_.Path()); });
}

void RecoveryKeeper::OnEdited() {
    // An edit that leaves the document unmodified starts no write.
    if (List_.document()->isModified()) {
        Delay_.start();
    }
}

void RecoveryKeeper::WriteNow() {
    // The timer can fire after the modified flag was cleared; then nothing is written.
    if (!List_.document()->isModified()) {
        return;
    }
    // The list may have moved to another file since the last recovery.
    if (WrittenFor_ && *WrittenFor_ != Document_.Path()) {
        RemoveRecovery(*WrittenFor_);
    }
    WrittenFor_ = Document_.Path();
    if (!WriteRecovery(*WrittenFor_, EditText(List_)).Ok) {
        // After a failed write no recovery is known, so neither Forget nor the next write removes
        // one for this path.
        WrittenFor_.reset();
    }
}

void RecoveryKeeper::Forget() {
    Delay_.stop();
    if (WrittenFor_) {
        RemoveRecovery(*WrittenFor_);
        WrittenFor_.reset();
    }
}

void RecoveryKeeper::OfferNewest() {
    for (const Recovery& recovery : AllRecoveries()) {
        // Only the first recovery, in AllRecoveries' order, that is newer than its file is
        // handled; the return below ends the loop there.
        if (!IsNewerThanFile(recovery)) {
            continue;
        }
        // Its file first, so that a restored list saves back into it.
        if (!recovery.FilePath.empty() && FileExists(recovery.FilePath)) {
            // When OpenAt emits Opened, the constructor's handler offers this file's recovery
            // through OfferFor, so the question comes from there.
            Document_.OpenAt(recovery.FilePath);
        } else {
            // A recovery without a file, or whose file is gone, is compared with the list as it is
            // now.
            Offer(recovery, EditText(List_));
        }
        return;
    }
}

void RecoveryKeeper::OfferFor(const std::string& filePath) {
    const std::optional<Recovery> recovery = FindRecovery(filePath);
    if (recovery && IsNewerThanFile(*recovery)) {
        Offer(*recovery, EditText(List_));
    }
}

void RecoveryKeeper::Offer(const Recovery& recovery, std::string_view current) {
    const std::size_t differing = DifferingLines(recovery.Text, current);
    if (Dialogs_.ShowMessage(RestoreQuestion(recovery, differing), MessageStyle::YesNoQuestion,
                             kRestoreTitle) != MessageAnswer::Yes) {
        // A declined recovery is removed, so it is not offered again.
        RemoveRecovery(recovery.FilePath);
        return;
    }
    Document_.ReplaceText(recovery.Text);
    // The restored list is this document's now; the old recovery goes with its next
    // write or save.
    WrittenFor_ = recovery.FilePath;
}

}  // namespace kestrune
