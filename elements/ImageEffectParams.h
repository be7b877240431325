#pragma once

#include "elements/EdgeSide.h"
#include "framework/Colors.h"

#include <cstdint>

// One image effect request as the image page and the effect dialogs build it and the picture reads
// it. The side flags are 1 when the edge effect treats that side.
struct ImageEffectParams
{
    std::int32_t effectId = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    COLORREF backColor = 0xFFFFFFFF;
    std::int32_t sideLeft = 1;
    std::int32_t sideTop = 0;
    std::int32_t sideRight = 0;
    std::int32_t sideBottom = 0;
    std::int32_t shadow = 0;

    // The side flags as an EdgeSide mask.
    int SideMask() const
    {
        return (sideLeft ? SideLeft : 0) | (sideTop ? SideTop : 0) | (sideRight ? SideRight : 0) |
               (sideBottom ? SideBottom : 0);
    }
};
