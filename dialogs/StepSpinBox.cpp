#include "dialogs/StepSpinBox.h"

#include <QLineEdit>

CStepSpinBox::CStepSpinBox(int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    // Only the arrows change the number; typing is not offered.
    lineEdit()->setReadOnly(true);
}

void CStepSpinBox::stepBy(int steps)
{
    if (steps != 0)
        emit stepped(steps > 0 ? 1 : -1);
}
