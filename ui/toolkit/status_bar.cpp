#include "ui/toolkit/status_bar.h"

#include <QHBoxLayout>
#include <algorithm>

#include "ui/toolkit/qt_text.h"

namespace kestrune {

StatusBar::StatusBar(const std::vector<Part>& parts, QWidget* parent) : QWidget(parent) {
    // Opaque, so that it covers the lower edges of the group boxes above it.
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const Part& part : parts) {
        auto* label = new QLabel(QString::fromUtf8(part.Text), this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(part.Bordered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        // At least its width, and a share of a wider bar by its width.
        label->setMinimumWidth(part.Width);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(label, part.Width);
        Parts_.push_back(label);
        Texts_.push_back(label->text());
    }
    Notes_.resize(Parts_.size());
}

void StatusBar::SetPartText(int index, std::string_view text) {
    Texts_.at(static_cast<std::size_t>(index)) = QtText(text);
    ShowPart(static_cast<std::size_t>(index));
}

QString StatusBar::PartText(int index) const {
    return Texts_.at(static_cast<std::size_t>(index));
}

QString StatusBar::ShownPartText(int index) const {
    return Parts_.at(static_cast<std::size_t>(index))->text();
}

void StatusBar::SetPartToolTip(int index, std::string_view text) {
    Parts_.at(static_cast<std::size_t>(index))->setToolTip(QtText(text));
}

void StatusBar::SetPartNote(int index, std::string_view note) {
    Notes_.at(static_cast<std::size_t>(index)) = QtText(note);
    ShowPart(static_cast<std::size_t>(index));
}

void StatusBar::ShowPart(std::size_t index) {
    // Six spaces apart, as the parts' own texts space their pieces.
    const QString& note = Notes_[index];
    Parts_[index]->setText(note.isEmpty() ? Texts_[index]
                                          : Texts_[index] + QStringLiteral("      ") + note);
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    // The parts' labels leave mouse presses to the bar.
    const auto part = std::ranges::find(Parts_, childAt(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && part != Parts_.end()) {
        emit PartClicked(static_cast<int>(part - Parts_.begin()),
                         event->globalPosition().toPoint());
    }
}

}  // namespace kestrune
