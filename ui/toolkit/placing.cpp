#include "ui/toolkit/placing.h"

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
    auto* field =
        Place(new NumberField(lowest, highest, arrows, parent), name, left, top, width, 20);
    field->SetText(QString::fromUtf8(text));
    return field;
}

QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                           int maximum, int left, int top, int width, int height) {
    auto* bar = Place(new QScrollBar(orientation, parent), name, left, top, width, height);
    bar->setRange(1, maximum);
    bar->setValue(1);
    bar->setSingleStep(10);
    bar->setPageStep(100);
    return bar;
}

}  // namespace kestrune
