/*
 * Works out the spawns' heat for the shown map and draws it under the frame's overlay, with a
 * scale label in the frame's corner. Edits of the list, selection changes in the list and
 * selection changes on the map only restart the single-shot Pause_ timer, and only while the
 * toggle is on. When it fires, Update gathers the lines and hands the heat and picture work to
 * Work_; the function that work returns calls Show. Show swaps in the picture, redraws the scale
 * and emits Shown. Clear drops both the picture and the scale.
 */
#include "ui/heat_layer.h"

#include <QPixmap>
#include <QTextBlock>
#include <utility>

#include "core/spawns/map_heat.h"
#include "core/text/text.h"
#include "ui/control_names.h"
#include "ui/heat_picture.h"
#include "ui/heat_texts.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/placing.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// As the checker: long enough to wait out a burst of typing.
constexpr int kPauseMilliseconds = 150;
// The colour strip at the left of the scale label; the words start 6 pixels to its right.
constexpr QSize kScaleBar(48, 10);

}  // namespace

HeatLayer::HeatLayer(QWidget& window, WindowLayout& layout, MapFrame& frame, QPlainTextEdit& list,
                     const SpawnOverlay& overlay, const EditingSession& session, QAction& toggle)
    : QObject(&window),
      Frame_(frame),
      List_(list),
      Overlay_(overlay),
      Session_(session),
      Toggle_(toggle) {
    // In the frame's top right corner, where the controls by its lower edge leave room.
    Scale_ = PlaceLabel(&window, names::kHeatLegend, "", 367, 10, 172, 16);
    // Painting the background keeps the map from showing through around the scale.
    Scale_->setAutoFillBackground(true);
    // Stays hidden until Show has a heat to describe.
    Scale_->hide();
    layout.Add(Scale_, {Share::Map, Share::None, Share::None, Share::None});
    // The same rectangle is used as target and as source, so the painter's coordinates must match
    // the picture's cells; while Picture_ is null nothing is drawn.
    frame.AddOverlayPainter([this](QPainter& painter, const QRect& visible) {
        if (!Picture_.isNull()) {
            painter.drawImage(visible, Picture_, visible);
        }
    });
    // Single shot: each restart pushes the timeout back, so a burst of changes closer than 150 ms
    // apart leads to one Update.
    Pause_.setSingleShot(true);
    Pause_.setInterval(kPauseMilliseconds);
    connect(&Pause_, &QTimer::timeout, this, &HeatLayer::Update);
    const auto later = [this] {
        if (Toggle_.isChecked()) {
            // Asks any heat still being worked out from the older text to stop before the wait
            // starts.
            Work_.Cancel();
            Pause_.start();
        }
    };
    connect(list.document(), &QTextDocument::contentsChange, this, later);
    connect(&list, &QPlainTextEdit::selectionChanged, this, later);
    connect(&overlay, &SpawnOverlay::SelectionChanged, this, later);
    // Both ways: turning on computes a heat, turning off ends in Clear through Update's first
    // check.
    connect(&toggle, &QAction::toggled, this, &HeatLayer::Update);
}

void HeatLayer::FollowShownMap() {
    // Cleared first, so the old map's heat is not drawn over the new map while the new one is
    // worked out.
    Clear();
    Update();
}

void HeatLayer::Clear() {
    Work_.Cancel();
    Pause_.stop();
    Picture_ = QImage();
    Scale_->hide();
    Frame_.RepaintAll();
}

void HeatLayer::Update() {
    const std::shared_ptr<const MapWalls>& walls = Frame_.ShownWalls();
    // With no walls or no map name there is nothing to compute.
    if (!Toggle_.isChecked() || !walls || Session_.State().CurrentMapName.empty()) {
        Clear();
        return;
    }
    bool chosen = false;
    std::vector<std::string> lines = ChosenLines(chosen);
    // Walls, map name and line texts are captured by value, so the worker never reads the list or
    // the session.
    Work_.Run([this, walls, map = Session_.State().CurrentMapName, lines = std::move(lines),
               chosen](std::stop_token stop) -> std::function<void()> {
        MapHeat heat = MapHeatOf(*walls, map, lines, stop);
        QImage picture = HeatPicture(heat, QSize(walls->Width(), walls->Height()));
        // The per-cell array is freed before the heat is carried to Show, whose texts need only
        // its totals.
        heat.Monsters = {};  // the picture holds what is shown
        return [this, picture = std::move(picture), heat = std::move(heat), chosen] {
            Show(picture, heat, chosen);
        };
    });
}

std::vector<std::string> HeatLayer::ChosenLines(bool& chosen) const {
    std::vector<std::string> lines;
    const std::vector<QTextBlock> selected = Overlay_.SelectedLines();
    for (const QTextBlock& line : selected) {
        lines.push_back(TextFromQt(line.text()));
    }
    const QTextCursor cursor = List_.textCursor();
    const QTextDocument& document = *List_.document();
    // Set before either early return, so every path reports whether the heat covers only some
    // lines.
    chosen = !selected.empty() || cursor.hasSelection();
    if (!selected.empty()) {
        return lines;
    }
    if (!chosen) {
        return EditLines(List_);
    }
    // The block holding the selection's end; a selection ending at the very start of a line still
    // takes that line.
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    for (QTextBlock line = document.findBlock(cursor.selectionStart()); line.isValid();
         line = line.next()) {
        lines.push_back(TextFromQt(line.text()));
        if (line == last) {
            break;
        }
    }
    return lines;
}

void HeatLayer::Show(QImage picture, const MapHeat& heat, bool chosen) {
    Picture_ = std::move(picture);
    // The colours, then their range in words.
    const qreal pixelRatio = Scale_->devicePixelRatioF();
    // Sized in device pixels and given the ratio, so drawing in logical units stays sharp on dense
    // screens.
    QPixmap scale(Scale_->size() * pixelRatio);
    scale.setDevicePixelRatio(pixelRatio);
    scale.fill(Scale_->palette().color(QPalette::Window));
    QPainter painter(&scale);
    // Two pixels in and centred: for a label 16 high and a bar 10 high, y is 3.
    painter.drawImage(QPoint(2, (Scale_->height() - kScaleBar.height()) / 2),
                      HeatScaleImage(kScaleBar));
    painter.setFont(Scale_->font());
    // The text rectangle starts 48 + 6 = 54 pixels in, 4 past the bar's right end.
    painter.drawText(QRect(QPoint(), Scale_->size()).adjusted(kScaleBar.width() + 6, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, QtText(HeatScaleText(heat)));
    // Ended before the pixmap is handed to the label, so its drawing is complete.
    painter.end();
    Scale_->setPixmap(scale);
    Scale_->setToolTip(QtText(HeatSummaryText(heat, chosen)));
    Scale_->show();
    Frame_.RepaintAll();
    emit Shown();
}

}  // namespace kestrune
