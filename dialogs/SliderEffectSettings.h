#pragma once

#include "dialogs/SliderParams.h"
#include "elements/ImageEffectParams.h"

#include <array>
#include <cstdint>

// The record of the slider effect dialog, run through ModalDialog<SliderEffectSettings>: the
// effect and the sliders it uses, and, after OK, the effect's values.
struct SliderEffectSettings
{
    static constexpr int mostSliders = 3;

    std::int32_t effectId = 0;
    int sliderCount = 1; // 1 to 3
    std::array<SliderParams, mostSliders> sliders;
    ImageEffectParams params; // value1 to value3 follow sliders 1 to 3
};
