#pragma once

#include <QString>

#include <cstdint>

class QSlider;

// The settings of one slider of an effect dialog.
struct SliderParams
{
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;
    std::int32_t tickFrequency = 10;
    std::int32_t position = 0;
    std::int32_t pageSize = 10;
    std::int32_t lineSize = 1;
    QString title;

    // The slider takes the range, ticks, steps and position.
    void ApplyTo(QSlider& slider) const;
};
