// Reading and writing the content of the window's edit boxes.
//
// The multi-line box gives its lines with CR LF ends, the form of the spawn list,
// and takes CR LF, a lone LF or a lone CR as a line break.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/number_field.h"

namespace kestrune {

std::string EditText(const QLineEdit& box);
void SetEditText(QLineEdit& box, std::string_view text);

std::string EditText(const NumberField& box);
void SetEditText(NumberField& box, std::string_view text);

std::string EditText(const QPlainTextEdit& box);
void SetEditText(QPlainTextEdit& box, std::string_view text);
// The box's lines, one per block, without line breaks: taken from the raw text whole,
// at a fraction of the cost of the blocks' texts one by one.
std::vector<std::string> EditLines(const QPlainTextEdit& box);

// Replaces the whole content with a file's text, as the file's own: nothing to
// undo (undoing must not bring another list into this file) and no changes to save.
void LoadText(QPlainTextEdit& box, std::string_view text);

// Puts the text after the present content, without reading or rewriting it, so
// appending costs the same however long the content is. One step to undo.
void AppendText(QPlainTextEdit& box, std::string_view text);

// True when the content is empty or ends with a line break.
bool EndsWithLineBreak(const QPlainTextEdit& box);

// Replaces the whole content, the line's text or the line with its line break;
// each is one step to undo.
void ReplaceAllText(QPlainTextEdit& box, std::string_view text);
void ReplaceLine(QTextBlock line, std::string_view text);
void RemoveLine(QTextBlock line);

// The same for many lines at once, as one step to undo: each line takes the text of
// the same index.
void ReplaceLines(const std::vector<QTextBlock>& lines, const std::vector<std::string>& texts);
void RemoveLines(const std::vector<QTextBlock>& lines);

// Puts a new line holding the text right after the line, as one step to undo, and
// gives it.
QTextBlock InsertLineAfter(const QTextBlock& line, std::string_view text);

}  // namespace kestrune
