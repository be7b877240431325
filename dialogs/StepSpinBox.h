#pragma once

#include <QSpinBox>

// A read-only number with up and down arrows, as the pages show a width: the arrows (and the
// Up and Down keys) only report a step; the page decides the new value and shows it.
class CStepSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    CStepSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    void stepBy(int steps) override;

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void stepped(int delta);
};
