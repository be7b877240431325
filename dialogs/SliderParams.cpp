#include "dialogs/SliderParams.h"

#include <QSlider>

void SliderParams::ApplyTo(QSlider& slider) const
{
    // The slider's handlers may keep its moves in these very settings: the range clamping the old
    // position must not replace the position it is to show.
    const SliderParams settings = *this;
    slider.setTickInterval(settings.tickFrequency);
    slider.setSingleStep(settings.lineSize);
    slider.setPageStep(settings.pageSize);
    slider.setRange(settings.minimum, settings.maximum);
    slider.setValue(settings.position);
}
