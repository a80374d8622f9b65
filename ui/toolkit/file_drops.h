// Files dropped on widgets: a drag that carries a local file is accepted over the
// watched widgets, and the file's path is reported once the drop is over.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace kestrune {

class FileDrops : public QObject {
    Q_OBJECT

public:
    explicit FileDrops(QObject* parent) : QObject(parent) {}

    // Takes the widget's drags of local files; other drags (text) stay the widget's.
    void Watch(QWidget& widget);

signals:
    // A local file was dropped: the first of the drag's files, in the platform's
    // form. Reported after the drop has ended, so that a handler may show a dialog
    // without keeping the drag's source waiting.
    void Dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kestrune
