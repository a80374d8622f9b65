// Include lines of the edited list opened: Ctrl+click on a "loadgen FILE" line opens
// the file it names, found in the Envir/MonGen folder as the server finds it, in the
// list's place (once unsaved changes are dealt with).
#pragma once

#include <QEvent>
#include <QObject>
#include <QPlainTextEdit>

#include "ui/spawn_document.h"
#include "ui/toolkit/dialogs.h"
#include "ui/world_reading.h"

namespace kestrune {

class IncludeOpening : public QObject {
    Q_OBJECT

public:
    IncludeOpening(QPlainTextEdit& list, SpawnDocument& document, const WorldReading& world,
                   Dialogs& dialogs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the file of the include line at the position; false for no include line.
    bool OpenIncludeAt(QPoint position);

    QPlainTextEdit& List_;
    QWidget* Viewport_;
    SpawnDocument& Document_;
    const WorldReading& World_;
    Dialogs& Dialogs_;
};

}  // namespace kestrune
