// The area tool (地图画坐标(新)): two cells typed or stepped with the arrows, and 确定,
// which outlines a square of the range field's range around each on the map.
#pragma once

#include <QObject>
#include <QWidget>

#include "ui/map_frame.h"
#include "ui/toolkit/number_field.h"
#include "ui/window_layout.h"

namespace kestrune {

class AreaTool : public QObject {
    Q_OBJECT

public:
    // Places the tool in the window where the layout puts it; its squares take the
    // range from `range` and go onto `frame`.
    AreaTool(QWidget& window, WindowLayout& layout, const NumberField& range, MapFrame& frame);

private:
    void OnDrawArea();
    void OnCornerSpin(NumberField& field, int step);
    void DrawRangeSquare(double cx, double cy);

    const NumberField& Range_;
    MapFrame& Frame_;
    NumberField* Corner1X_ = nullptr;  // 编辑框8
    NumberField* Corner1Y_ = nullptr;  // 编辑框9
    NumberField* Corner2X_ = nullptr;  // 编辑框10
    NumberField* Corner2Y_ = nullptr;  // 编辑框11
};

}  // namespace kestrune
