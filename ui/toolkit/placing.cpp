/*
 * Creates each control with its parent, object name and geometry through the header's Place
 * template, then applies the few settings a control of that kind needs. A number field gets its
 * first text only after it is built, and a scroll bar its range and steps. BelowTitle and
 * KeepClear adjust positions once the controls exist, using what the style and the label's text
 * actually need.
 */
#include "ui/toolkit/placing.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace kestrune {

QLabel* PlaceLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                   int width, int height) {
    return Place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                         int width, int height) {
    return Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width,
                 height);
}

QGroupBox* PlaceGroup(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
    return Place(new QGroupBox(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

NumberField* PlaceNumber(QWidget* parent, const char* name, const char* text, double lowest,
                         double highest, NumberField::Arrows arrows, int left, int top, int width) {
    // The height is fixed at 20; callers choose only the width.
    auto* field =
        Place(new NumberField(lowest, highest, arrows, parent), name, left, top, width, 20);
    // SetText writes the line edit directly, so the text stays exactly as given, for example
    // "000".
    field->SetText(QString::fromUtf8(text));
    return field;
}

QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                           int maximum, int left, int top, int width, int height) {
    auto* bar = Place(new QScrollBar(orientation, parent), name, left, top, width, height);
    // The range starts at 1, not Qt's default of 0, and the bar starts at that lowest position.
    bar->setRange(1, maximum);
    bar->setValue(1);
    bar->setSingleStep(10);
    bar->setPageStep(100);
    return bar;
}

int BelowTitle(const QGroupBox& group) {
    // The option is filled as the group box fills it for painting, so the style measures the title
    // as it is drawn.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The label rectangle's bottom() is its last pixel row, so adding 1 gives the first free row
    // below the title.
    return group.style()
               ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group)
               .bottom() +
           1;
}

void KeepClear(QLabel& label, QWidget& field) {
    const QSize text = label.sizeHint();
    // The label only ever grows: a label already wider or taller than its text keeps its size.
    label.resize(std::max(label.width(), text.width()), std::max(label.height(), text.height()));
    // geometry().right() is left + width - 1, so a label at x 10 and 50 wide ends at 59, and clear
    // is 61, leaving one pixel free.
    const int clear = label.geometry().right() + 2;
    if (clear > field.x()) {
        // Keeping bottomRight shrinks the field by the distance moved: a field at 55 moves to 61
        // and loses 6 pixels of width.
        field.setGeometry(QRect(QPoint(clear, field.y()), field.geometry().bottomRight()));
    }
}

}  // namespace kestrune
