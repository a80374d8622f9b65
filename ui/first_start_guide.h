// The first start's one next step, in the middle of the map frame while none of the
// server's three paths is known: choose the server's folder.
#pragma once

#include <QEvent>
#include <QFrame>
#include <QObject>
#include <QWidget>

#include "ui/server_paths.h"

namespace kestrune {

class FirstStartGuide : public QObject {
    Q_OBJECT

public:
    FirstStartGuide(QFrame& frame, ServerPathFields& paths);

protected:
    // Stays in the middle of the frame as it grows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowWhileNoPathIsKnown();
    void Centre();

    QFrame& Frame_;
    ServerPathFields& Paths_;
    QWidget* Panel_;
};

}  // namespace kestrune
