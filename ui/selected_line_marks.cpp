/*
 * Paints a thin bar on the list's viewport beside each selected spawn's line. The widget is a
 * child of the viewport, lets mouse events through, and follows the viewport's height through an
 * event filter. It repaints when the overlay's selection changes or the list requests an update,
 * such as on scrolling.
 */
#include "ui/selected_line_marks.h"

#include <QPainter>
#include <QTextCursor>

#include "ui/toolkit/mark_painting.h"

namespace kestrune {

namespace {

constexpr int kBarWidth = 3;

}  // namespace

SelectedLineMarks::SelectedLineMarks(QPlainTextEdit& list, const SpawnOverlay& overlay)
    : QWidget(list.viewport()), List_(list), Overlay_(overlay) {
    setObjectName(QStringLiteral("selectedLineMarks"));
    // Clicks on the bar reach the text below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, kBarWidth, list.viewport()->height());
    list.viewport()->installEventFilter(this);
    connect(&overlay, &SpawnOverlay::SelectionChanged, this, qOverload<>(&QWidget::update));
    connect(&list, &QPlainTextEdit::updateRequest, this, qOverload<>(&QWidget::update));
}

bool SelectedLineMarks::eventFilter(QObject* watched, QEvent* event) {
    // Only the height follows the viewport; the width stays kBarWidth.
    if (watched == List_.viewport() && event->type() == QEvent::Resize) {
        setGeometry(0, 0, kBarWidth, List_.viewport()->height());
    }
    return QWidget::eventFilter(watched, event);
}

void SelectedLineMarks::paintEvent(QPaintEvent* /*event*/) {
    // The blocks at the viewport's top and bottom edges bound the lines in sight; selected lines
    // outside them are skipped.
    const QTextBlock top = List_.cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock bottom = List_.cursorForPosition(QPoint(0, height())).block();
    QPainter painter(this);
    for (const QTextBlock& line : Overlay_.SelectedLines()) {
        if (line.blockNumber() < top.blockNumber() || line.blockNumber() > bottom.blockNumber()) {
            continue;
        }
        // The cursor rectangle at the block's start covers its first visual row, so a wrapped line
        // gets a bar one row tall.
        const QRect at = List_.cursorRect(QTextCursor(line));
        painter.fillRect(QRect(0, at.top(), kBarWidth, at.height()), kMarkSelected);
    }
}

}  // namespace kestrune
