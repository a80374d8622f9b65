/*
 * Builds a tool window beside the spawn list's text edit that searches the list's document and
 * moves the list's cursor. Find searches from the list's cursor and, on a miss, once more from the
 * start or the end, so searching wraps round; the match becomes the list's selection, and a miss
 * is named in the result label. GoToLine turns the spin box's 1-based value into a 0-based text
 * block.
 */
#include "ui/find_panel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace kestrune {

FindPanel::FindPanel(QPlainTextEdit& list, QWidget& window)
    : QWidget(&window, Qt::Tool),
      List_(list),
      Text_(new QLineEdit(this)),
      Line_(new QSpinBox(this)),
      Result_(new QLabel(this)) {
    setObjectName(QStringLiteral("findPanel"));
    setWindowTitle(QStringLiteral("查找 / 转到行"));
    auto* previous = new QPushButton(QStringLiteral("上一个"), this);
    auto* next = new QPushButton(QStringLiteral("下一个"), this);
    auto* go = new QPushButton(QStringLiteral("转到"), this);
    Line_->setMinimum(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("查找："), this), 0, 0);
    grid->addWidget(Text_, 0, 1);
    grid->addWidget(previous, 0, 2);
    grid->addWidget(next, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("行号："), this), 1, 0);
    grid->addWidget(Line_, 1, 1);
    grid->addWidget(go, 1, 2);
    grid->addWidget(Result_, 2, 0, 1, 4);
    connect(Text_, &QLineEdit::returnPressed, this, &FindPanel::FindNext);
    connect(next, &QPushButton::clicked, this, &FindPanel::FindNext);
    connect(previous, &QPushButton::clicked, this, &FindPanel::FindPrevious);
    connect(go, &QPushButton::clicked, this, &FindPanel::GoToLine);
    connect(Line_, &QSpinBox::editingFinished, this, &FindPanel::GoToLine);
}

void FindPanel::Show() {
    // The range is set each time the panel opens because the list's line count changes between
    // openings; a list of 40 lines allows 1 to 40.
    Line_->setMaximum(List_.document()->blockCount());
    show();
    raise();
    activateWindow();
}

void FindPanel::OpenFind() {
    Show();
    Text_->setFocus();
    Text_->selectAll();
}

void FindPanel::OpenGoToLine() {
    Show();
    Line_->setValue(List_.textCursor().blockNumber() + 1);
    Line_->setFocus();
    Line_->selectAll();
}

bool FindPanel::FindNext() {
    return Find(true);
}

bool FindPanel::FindPrevious() {
    return Find(false);
}

bool FindPanel::Find(bool forward) {
    const QString text = Text_->text();
    if (text.isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
    const QTextDocument& document = *List_.document();
    // From the cursor; past the list's end, from its other end.
    QTextCursor found = document.find(text, List_.textCursor(), flags);
    // A cursor that holds the last match searches past it, so repeated presses step through the
    // matches. A null result means no match lies between the cursor and the list's end in the
    // search's direction.
    if (found.isNull()) {
        QTextCursor end(List_.document());
        end.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
        found = document.find(text, end, flags);
    }
    Result_->setText(found.isNull() ? QStringLiteral("找不到“%1”").arg(text) : QString());
    if (!found.isNull()) {
        List_.setTextCursor(found);
        List_.ensureCursorVisible();
    }
    return !found.isNull();
}

void FindPanel::GoToLine() {
    // Value 1 is block 0; a number past the last line gives an invalid block, and the cursor stays
    // where it is.
    const QTextBlock line = List_.document()->findBlockByNumber(Line_->value() - 1);
    if (line.isValid()) {
        List_.setTextCursor(QTextCursor(line));
        List_.ensureCursorVisible();
    }
}

}  // namespace kestrune
