#pragma once

#include "dialogs/SliderParams.h"
#include "elements/ImageEffectParams.h"
#include "framework/Colors.h"

#include <cstdint>

// The record of the edge effect dialog, run through ModalDialog<EdgeEffectSettings>: the effect,
// its size slider and the colour left around the picture, and, after OK, the effect's values.
struct EdgeEffectSettings
{
    std::int32_t effectId = 0;
    SliderParams slider;
    COLORREF backColor = 0xFFFFFFFF;
    ImageEffectParams params;
};
