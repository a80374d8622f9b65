#include "ui/toolkit/edit_box.h"

#include <QTextCursor>
#include <QTextDocument>

#include "core/text/text.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

std::string EditText(const QLineEdit& box) {
    return TextFromQt(box.text());
}

void SetEditText(QLineEdit& box, std::string_view text) {
    box.setText(QtText(text));
}

std::string EditText(const NumberField& box) {
    return TextFromQt(box.text());
}

void SetEditText(NumberField& box, std::string_view text) {
    box.SetText(QtText(text));
}

std::string EditText(const QPlainTextEdit& box) {
    // The raw text keeps every character as typed (no-break spaces included);
    // only the document's own line and paragraph breaks become CR LF.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return TextFromQt(text);
}

std::vector<std::string> EditLines(const QPlainTextEdit& box) {
    return SplitText(TextFromQt(box.document()->toRawText()), "\u2029");
}

void SetEditText(QPlainTextEdit& box, std::string_view text) {
    // Inserting through a cursor turns CR LF into one line break, as AppendText does.
    box.clear();
    AppendText(box, text);
}

void LoadText(QPlainTextEdit& box, std::string_view text) {
    SetEditText(box, text);
    box.moveCursor(QTextCursor::Start);
    box.document()->clearUndoRedoStacks();
    box.document()->setModified(false);
}

void AppendText(QPlainTextEdit& box, std::string_view text) {
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.insertText(QtText(text));
    end.endEditBlock();
}

bool EndsWithLineBreak(const QPlainTextEdit& box) {
    return box.document()->lastBlock().text().isEmpty();
}

void ReplaceAllText(QPlainTextEdit& box, std::string_view text) {
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    all.insertText(QtText(text));
}

namespace {

// Selects the line's text, or the line with its line break (the last line takes the
// one before it).
void SelectLine(QTextCursor& cursor, const QTextBlock& line, bool withLineBreak) {
    int from = line.position();
    int to = line.position() + line.length() - 1;
    if (withLineBreak && line.next().isValid()) {
        to = line.next().position();
    } else if (withLineBreak && line.previous().isValid()) {
        from -= 1;
    }
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
}

// Edits each line in turn as one step to undo: the document tells of each edit on
// its own, so that what follows it reads only the lines that changed.
template <typename Edit>
void EditLinesInOneStep(const std::vector<QTextBlock>& lines, Edit edit) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QTextCursor cursor(lines[i]);
        if (i == 0) {
            cursor.beginEditBlock();
        } else {
            cursor.joinPreviousEditBlock();
        }
        edit(cursor, i);
        cursor.endEditBlock();
    }
}

}  // namespace

void ReplaceLine(QTextBlock line, std::string_view text) {
    QTextCursor cursor(line);
    SelectLine(cursor, line, false);
    cursor.insertText(QtText(text));
}

void RemoveLine(QTextBlock line) {
    QTextCursor cursor(line);
    SelectLine(cursor, line, true);
    cursor.removeSelectedText();
}

void ReplaceLines(const std::vector<QTextBlock>& lines, const std::vector<std::string>& texts) {
    EditLinesInOneStep(lines, [&](QTextCursor& cursor, std::size_t i) {
        SelectLine(cursor, lines[i], false);
        cursor.insertText(QtText(texts[i]));
    });
}

void RemoveLines(const std::vector<QTextBlock>& lines) {
    EditLinesInOneStep(lines, [&](QTextCursor& cursor, std::size_t i) {
        SelectLine(cursor, lines[i], true);
        cursor.removeSelectedText();
    });
}

QTextBlock InsertLineAfter(const QTextBlock& line, std::string_view text) {
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.beginEditBlock();
    cursor.insertBlock();
    cursor.insertText(QtText(text));
    cursor.endEditBlock();
    return cursor.block();
}

}  // namespace kestrune
