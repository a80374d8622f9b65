#include "ui/toolkit/edit_box.h"

#include <QTextCursor>
#include <QTextDocument>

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

void SetEditText(QPlainTextEdit& box, std::string_view text) {
    // Inserting through a cursor turns CR LF into one line break, as AppendText does.
    box.clear();
    AppendText(box, text);
}

void AppendText(QPlainTextEdit& box, std::string_view text) {
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QtText(text));
}

}  // namespace kestrune
