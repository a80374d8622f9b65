// Finding text in the spawn list (Ctrl+F: next and previous, letters without case,
// going round the list's ends) and going to a line by its number (Ctrl+G), in a small
// window of its own beside the main one.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

namespace kestrune {

class FindPanel : public QWidget {
    Q_OBJECT

public:
    FindPanel(QPlainTextEdit& list, QWidget& window);

    // Shows the panel with the keyboard in its text field, or in its line field.
    void OpenFind();
    void OpenGoToLine();

    // Selects the next or previous place of the text field's text in the list, from
    // the list's cursor; false when the list has none.
    bool FindNext();
    bool FindPrevious();
    // Puts the list's cursor at the start of the line field's line.
    void GoToLine();

    QLineEdit& FindField() { return *Text_; }
    QSpinBox& LineField() { return *Line_; }

private:
    bool Find(bool forward);
    void Show();

    QPlainTextEdit& List_;
    QLineEdit* Text_;
    QSpinBox* Line_;
    QLabel* Result_;
};

}  // namespace kestrune
