// The status bar: four parts side by side, each a fixed width, some with a border.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <string_view>
#include <vector>

namespace kestrune {

class StatusBar : public QWidget {
    Q_OBJECT

public:
    struct Part {
        int Width;
        bool Bordered;
        const char* Text;  // UTF-8
    };

    StatusBar(const std::vector<Part>& parts, QWidget* parent = nullptr);

    // index counts from 0.
    void SetPartText(int index, std::string_view text);
    QString PartText(int index) const;
    // What the part shows: its text, then its note.
    QString ShownPartText(int index) const;
    void SetPartToolTip(int index, std::string_view text);

    // A second text that the part shows after its text, kept when the text
    // changes; "" for none.
    void SetPartNote(int index, std::string_view note);

signals:
    // A part was clicked with the left button, at this position on the screen.
    void PartClicked(int index, QPoint screenPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowPart(std::size_t index);

    std::vector<QLabel*> Parts_;
    std::vector<QString> Texts_;
    std::vector<QString> Notes_;
};

}  // namespace kestrune
