/*
 * Builds the area group box with four corner fields and a draw button, then wires them up. The
 * button draws a square labelled 区域 around each of the two typed cells onto the map frame. The
 * size of each square comes from the shared range field, which is read at the moment of drawing,
 * so a later change to it affects only the next draw. Each field's arrow press goes to
 * OnCornerSpin, which changes the text by one within fixed bounds instead of letting the field
 * step itself.
 */
#include "ui/area_tool.h"

#include <QGroupBox>
#include <QPushButton>

#include "core/spawns/spawn_marks.h"
#include "core/text/numbers.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/placing.h"

namespace kestrune {

namespace {

// The coordinates step within these bounds.
constexpr double kLowestCorner = 0;
constexpr double kHighestCorner = 2000;

}  // namespace

AreaTool::AreaTool(QWidget& window, WindowLayout& layout, const NumberField& range, MapFrame& frame)
    : QObject(&window), Range_(range), Frame_(frame) {
    QGroupBox* group = PlaceGroup(&window, names::kAreaGroup, "地图画坐标(新)", 567, 9, 243, 86);
    layout.Add(group, {Share::Map, Share::None, Share::None, Share::None});
    group->setToolTip(
        QStringLiteral("在地图上画出两个区域：输入两个格子的 X、Y，按 确定，"
                       "每个格子四周按刷怪范围画一个方框，标着“区域”"));
    // The arrows only report the press; OnCornerSpin does the stepping.
    const auto reports = NumberField::Arrows::ReportOnly;
    PlaceLabel(group, names::kCorner1XLabel, "X:", 13, 22, 13, 24);
    Corner1X_ = PlaceNumber(group, names::kCorner1X, "000", 1, 3000, reports, 30, 25, 45);
    PlaceLabel(group, names::kCorner1YLabel, "Y:", 99, 22, 13, 24);
    Corner1Y_ = PlaceNumber(group, names::kCorner1Y, "000", 1, 3000, reports, 111, 25, 45);
    PlaceLabel(group, names::kCorner2XLabel, "X:", 13, 46, 13, 24);
    Corner2X_ = PlaceNumber(group, names::kCorner2X, "000", 1, 3000, reports, 30, 49, 45);
    PlaceLabel(group, names::kCorner2YLabel, "Y:", 98, 46, 13, 24);
    Corner2Y_ = PlaceNumber(group, names::kCorner2Y, "000", 1, 3000, reports, 111, 49, 45);
    QPushButton* draw = PlaceButton(group, names::kDrawAreaButton, "确定", 186, 29, 44, 33);
    draw->setToolTip(group->toolTip());
    connect(draw, &QPushButton::clicked, this, &AreaTool::OnDrawArea);
    // Each lambda captures its own field, so one slot serves all four corners and knows which text
    // to change.
    for (NumberField* corner : {Corner1X_, Corner1Y_, Corner2X_, Corner2Y_}) {
        connect(corner, &NumberField::SpinPressed, this,
                [this, corner](int step) { OnCornerSpin(*corner, step); });
    }
}

void AreaTool::OnDrawArea() {
    // Both squares are drawn on every press, one per corner cell, even when the two cells are the
    // same.
    DrawRangeSquare(TextToNumber(EditText(*Corner1X_)), TextToNumber(EditText(*Corner1Y_)));
    DrawRangeSquare(TextToNumber(EditText(*Corner2X_)), TextToNumber(EditText(*Corner2Y_)));
}

void AreaTool::OnCornerSpin(NumberField& field, int step) {
    // The bounds hold for the value before the step, so a fraction may pass them.
    const double value = TextToNumber(EditText(field));
    // Only steps of 1 and -1 act; any other step value leaves the text as it is.
    if (step == 1 && IsBelow(value, kHighestCorner)) {
        SetEditText(field, NumberToText(value + 1));
    }
    if (step == -1 && IsAbove(value, kLowestCorner)) {
        SetEditText(field, NumberToText(value - 1));
    }
}

void AreaTool::DrawRangeSquare(double cx, double cy) {
    // Corners go as computed: swapped for a negative range, outside the canvas near its edges.
    Frame_.DrawSquare(RangeSquare(cx, cy, TextToNumber(EditText(Range_))), "区域");
}

}  // namespace kestrune
