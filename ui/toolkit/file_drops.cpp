/*
 * Watches widgets through an event filter and accepts a drag over them only when it carries an
 * existing local file. On drop, the filter emits Dropped with that file's native path. Drags
 * without such a file fall through to the widget's own handling.
 */
#include "ui/toolkit/file_drops.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace kestrune {

namespace {

// The first local file that the drag carries, or "" when it carries none.
QString DraggedFile(const QMimeData* data) {
    // With no data or no URLs, the drag carries no file.
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        // The first URL that is local and names an existing regular file wins; folders are passed
        // over.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
            return QDir::toNativeSeparators(url.toLocalFile());
        }
    }
    return {};
}

}  // namespace

void FileDrops::Watch(QWidget& widget) {
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The cast serves both cases because QDragEnterEvent derives from QDragMoveEvent.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedFile(drag->mimeData()).isEmpty()) {
                // Breaking out hands the event to the widget, so drags without a file, such as
                // text, keep working.
                break;
            }
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DraggedFile(drop->mimeData());
            if (path.isEmpty()) {
                break;
            }
            drop->acceptProposedAction();
            // The queued call emits after this filter returns and the drop has finished; the path
            // is captured by value.
            QMetaObject::invokeMethod(
                this, [this, path] { emit Dropped(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrune
