/*
 * Turns MapFrame's cell press, move and release signals into selections and range edits on the
 * SpawnOverlay. A press records the cell and, unless Ctrl is held, which spawn's outline lies
 * under it. Moves track the pointer and repaint the band, and the release decides between a click,
 * a range change and a band selection. Band is derived from Pressed_ and Resizing_, and PaintBand
 * draws it through the frame's overlay painter.
 */
#include "ui/select_tool.h"

#include <QPen>
#include <algorithm>
#include <string>

#include "core/spawns/spawn_edits.h"
#include "core/text/numbers.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/mark_painting.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// How near an outline, in pixels, a drag starts to change the range.
constexpr double kOutlineReach = 3;

}  // namespace

SelectTool::SelectTool(MapFrame& frame, SpawnOverlay& overlay, const MapCommands& commands,
                       QObject* parent)
    : QObject(parent), Frame_(frame), Overlay_(overlay), Commands_(commands) {
    connect(&frame, &MapFrame::CellPressed, this, &SelectTool::OnPressed);
    connect(&frame, &MapFrame::CellPressMoved, this, &SelectTool::OnMoved);
    connect(&frame, &MapFrame::CellReleased, this, &SelectTool::OnReleased);
    // The painter runs on every frame paint, but Band is empty unless a band drag is under way, so
    // nothing is drawn otherwise.
    frame.AddOverlayPainter([this](QPainter& painter, const QRect&) { PaintBand(painter); });
}

void SelectTool::OnPressed(int x, int y, int keys) {
    // Shift drags a spawn with either tool.
    if (!Commands_.Selecting() || Qt::KeyboardModifiers(keys).testFlag(Qt::ShiftModifier)) {
        return;
    }
    Pressed_ = Pointer_ = QPoint(x, y);
    // The reach in cells is 3 pixels divided by the zoom, but at least one cell. At zoom 0.5 it is
    // 6 cells; at zoom 4 it is int(0.75) = 0, raised to 1.
    const int reach = std::max(1, int(kOutlineReach / Frame_.Zoom()));
    // With Ctrl a drag never resizes; the invalid block means a band selection.
    Resizing_ = Qt::KeyboardModifiers(keys).testFlag(Qt::ControlModifier)
                    ? QTextBlock()
                    : Overlay_.EdgeAt(x, y, reach);
}

void SelectTool::OnMoved(int x, int y) {
    if (!Pressed_) {
        return;
    }
    const QRect before = Band();
    Pointer_ = QPoint(x, y);
    if (!Resizing_.isValid()) {
        // Repainting the union of the old and new bands erases the old outline and draws the new
        // one. A resize drag has no band, so nothing is repainted until the release.
        Frame_.RepaintCells(before | Band(), QSize(1, 1));
    }
}

void SelectTool::OnReleased(int x, int y, int keys) {
    if (!Pressed_) {
        return;
    }
    const QPoint pressed = *Pressed_;
    const QRect band = Band();
    // The band is taken first and Pressed_ cleared before the repaint, so those cells are painted
    // without the band.
    Pressed_.reset();
    Frame_.RepaintCells(band, QSize(1, 1));
    const QPoint released(x, y);
    const bool withCtrl = Qt::KeyboardModifiers(keys).testFlag(Qt::ControlModifier);
    // A release on the press cell is a click, even after moving away and back, and even when the
    // press was on an outline.
    if (released == pressed) {
        ClickAt(released, withCtrl);
    } else if (Resizing_.isValid()) {
        Resize(released);
    } else {
        // Normalising gives a positive size for drags up or to the left.
        Overlay_.SelectWithin(QRect(pressed, released).normalized(), withCtrl);
    }
}

void SelectTool::ClickAt(QPoint cell, bool toggle) {
    // The smallest square; of a stack, its first line (the right-click menu picks others).
    const std::vector<QTextBlock> stack = Overlay_.StackAt(cell.x(), cell.y());
    // A plain click on empty ground clears the selection, while a Ctrl+click there keeps it.
    if (stack.empty()) {
        if (!toggle) {
            Overlay_.Select({}, false);
        }
    } else if (toggle) {
        Overlay_.ToggleSelected(stack.front());
    } else {
        Overlay_.Select({stack.front()}, false);
    }
}

void SelectTool::Resize(QPoint cell) {
    const std::optional<SpawnMark>& mark = Overlay_.MarkOf(Resizing_);
    if (!mark) {
        return;
    }
    // RangeReaching turns the released cell's offset from the spawn's centre into a range. Only
    // that field is replaced, so the rest of the line keeps its text.
    const std::string range = NumberToText(RangeReaching(cell.x() - mark->X, cell.y() - mark->Y));
    FieldValues values;
    values[static_cast<std::size_t>(SpawnField::Range)] = range;
    ReplaceLine(Resizing_, ReplaceFields(TextFromQt(Resizing_.text()), values));
}

QRect SelectTool::Band() const {
    return Pressed_ && !Resizing_.isValid() ? QRect(*Pressed_, Pointer_).normalized() : QRect();
}

void SelectTool::PaintBand(QPainter& painter) const {
    const QRect band = Band();
    if (band.isEmpty()) {
        return;
    }
    painter.save();
    QPen pen(kMarkSelected, 0, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The size counts both edge cells, as QRect does: a band from (2,3) to (4,3) is 3 cells wide.
    painter.drawRect(QRectF(band.topLeft(), QSizeF(band.size())));
    painter.restore();
}

}  // namespace kestrune
