#include "dialogs/SliderParams.h"

#include <QSlider>

void SliderParams::ApplyTo(QSlider& slider) const
{
    slider.setTickInterval(tickFrequency);
    slider.setSingleStep(lineSize);
    slider.setPageStep(pageSize);
    slider.setRange(minimum, maximum);
    slider.setValue(position);
}
