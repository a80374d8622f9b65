#include "ui/toolkit/number_field.h"

#include <QLineEdit>
#include <algorithm>

#include "core/text/numbers.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

NumberField::NumberField(double lowest, double highest, Arrows arrows, QWidget* parent)
    : QAbstractSpinBox(parent), Lowest_(lowest), Highest_(highest), Arrows_(arrows) {}

void NumberField::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void NumberField::stepBy(int steps) {
    // Page keys and the wheel may ask for several steps at once; a press is one step.
    const int step = steps > 0 ? 1 : -1;
    if (Arrows_ == Arrows::ReportOnly) {
        emit SpinPressed(step);
        return;
    }
    // A value beyond a limit is not pulled back by the arrow that points away from it.
    const double value = TextToNumber(TextFromQt(text()));
    const double stepped = step > 0 ? std::min(value + 1, Highest_) : std::max(value - 1, Lowest_);
    if ((stepped - value) * step > 0) {
        SetText(QtText(NumberToText(stepped)));
    }
}

QValidator::State NumberField::validate(QString& input, int& /*pos*/) const {
    // Digits, signs and a decimal point; the handlers read any text as a number.
    const bool numeric = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.';
    });
    return numeric ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

}  // namespace kestrune
