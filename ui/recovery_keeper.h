// Keeps the unsaved spawn list safe from a crash: a few seconds after each edit the
// list's text goes to a recovery file (see core's recovery files), which a save or
// an answered 不保存 removes. A recovery newer than its file is offered back when the
// file is opened, and the newest one when the program starts.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QTimer>
#include <optional>
#include <string>

#include "core/spawns/recovery.h"
#include "ui/spawn_document.h"
#include "ui/toolkit/dialogs.h"

namespace kestrune {

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // How long after an edit the recovery is written.
    static constexpr int kDelayMilliseconds = 2000;

    RecoveryKeeper(SpawnDocument& document, QPlainTextEdit& list, Dialogs& dialogs,
                   QObject* parent);

    // Offers the newest recovery, as the program starts: its file is opened first, and
    // a list without a file is restored into the empty list.
    void OfferNewest();

private:
    void OnEdited();
    void WriteNow();
    void Forget();
    void OfferFor(const std::string& filePath);
    void Offer(const Recovery& recovery, std::string_view current);

    SpawnDocument& Document_;
    QPlainTextEdit& List_;
    Dialogs& Dialogs_;
    QTimer Delay_;
    // The file whose recovery was last written ("" for a list without one), if any.
    std::optional<std::string> WrittenFor_;
};

}  // namespace kestrune
