/*
 * A tool window that edits the spawn lines selected in the overlay. Each of its four text fields,
 * left blank, keeps that value unchanged. The apply button or Enter in any field sends them to
 * SelectionEdits::EditSelected. The selected-count label refreshes on the overlay's
 * SelectionChanged signal, but only while the panel is visible, so Open shows the panel before
 * counting.
 */
#include "ui/batch_edit_panel.h"

#include <QFormLayout>
#include <optional>
#include <string>

#include "ui/toolkit/qt_text.h"

namespace kestrune {

BatchEditPanel::BatchEditPanel(SelectionEdits& edits, SpawnOverlay& overlay, QWidget& window)
    : QWidget(&window, Qt::Tool),
      Edits_(edits),
      Overlay_(overlay),
      Selected_(new QLabel(this)),
      Monster_(new QLineEdit(this)),
      Range_(new QLineEdit(this)),
      Count_(new QLineEdit(this)),
      Time_(new QLineEdit(this)),
      Apply_(new QPushButton(QStringLiteral("应用"), this)) {
    setObjectName(QStringLiteral("batchEditPanel"));
    setWindowTitle(QStringLiteral("修改所选刷怪点"));
    auto* form = new QFormLayout(this);
    form->addRow(Selected_);
    form->addRow(QStringLiteral("怪物："), Monster_);
    form->addRow(QStringLiteral("刷怪范围："), Range_);
    form->addRow(QStringLiteral("刷怪个数："), Count_);
    form->addRow(QStringLiteral("刷怪时间："), Time_);
    form->addRow(Apply_);
    for (QLineEdit* field : {Monster_, Range_, Count_, Time_}) {
        field->setPlaceholderText(QStringLiteral("不变"));
        connect(field, &QLineEdit::returnPressed, this, &BatchEditPanel::Apply);
    }
    connect(Apply_, &QPushButton::clicked, this, &BatchEditPanel::Apply);
    connect(&overlay, &SpawnOverlay::SelectionChanged, this, &BatchEditPanel::ShowSelectedCount);
}

void BatchEditPanel::Open() {
    show();
    ShowSelectedCount();
    raise();
    activateWindow();
}

void BatchEditPanel::Apply() {
    // Blanks cannot stand in a field: a field of only blanks would split the line.
    const auto value = [](const QLineEdit& field) {
        // simplified() trims the text and collapses inner whitespace to single spaces, which
        // remove() then drops, so "  a b " becomes "ab" and a field of only blanks becomes empty,
        // meaning unchanged.
        return TextFromQt(field.text().simplified().remove(QLatin1Char(' ')));
    };
    const std::string monster = value(*Monster_);
    const std::string range = value(*Range_);
    const std::string count = value(*Count_);
    const std::string time = value(*Time_);
    const auto given = [](const std::string& text) {
        // The view points into the local strings above, which live until EditSelected returns.
        return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
    };
    // The first three entries stay nullopt, so this panel never changes them.
    Edits_.EditSelected({std::nullopt, std::nullopt, std::nullopt, given(monster), given(range),
                         given(count), given(time)});
}

void BatchEditPanel::ShowSelectedCount() {
    // Counting looks at every line: only while the panel shows it.
    if (isVisible()) {
        Selected_->setText(
            QStringLiteral("已选择 %1 个刷怪点").arg(Overlay_.SelectedLines().size()));
    }
}

}  // namespace kestrune
