// A single-line text box with spin arrows for a number. Its text stays free: it is
// never reformatted ("000" stays "000" until something changes it).
#pragma once

#include <QAbstractSpinBox>
#include <QString>

namespace kestrune {

class NumberField : public QAbstractSpinBox {
    Q_OBJECT

public:
    enum class Arrows {
        StepWithinLimits,  // an arrow steps the number by 1, kept within the limits
        ReportOnly,        // an arrow only emits SpinPressed; a handler does the stepping
    };

    NumberField(double lowest, double highest, Arrows arrows, QWidget* parent = nullptr);

    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // +1 for the up arrow, -1 for the down arrow; emitted by ReportOnly fields.
    void SpinPressed(int step);

protected:
    StepEnabled stepEnabled() const override;

private:
    double Lowest_;
    double Highest_;
    Arrows Arrows_;
};

}  // namespace kestrune
