// Putting a control where the layout's table puts it: named as the table names it, at
// (left, top) in its parent, of the given size.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include "ui/toolkit/number_field.h"

namespace kestrune {

template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                   int width, int height);

QPushButton* PlaceButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                         int width, int height);

QGroupBox* PlaceGroup(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height);

// The top of the room below a group box's title, as its style draws the title.
int BelowTitle(const QGroupBox& group);

// Widens the label to its text and, where the text would run under the field, moves
// the field's left edge clear of it; the field's right edge stays.
void KeepClear(QLabel& label, QWidget& field);

// A number field 20 pixels high, holding `text` at first.
NumberField* PlaceNumber(QWidget* parent, const char* name, const char* text, double lowest,
                         double highest, NumberField::Arrows arrows, int left, int top, int width);

// A scroll bar from 1 to `maximum`, at 1, stepping 10 and paging 100.
QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                           int maximum, int left, int top, int width, int height);

}  // namespace kestrune
