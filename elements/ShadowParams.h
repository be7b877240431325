#pragma once

#include "framework/Colors.h"

#include <cstdint>

class CElement;

// An element's shadow block in its stored order, as the pages, the shadow dialog and "shadow to
// all" pass it around.
struct ShadowParams
{
    std::int32_t shadowOn = 0;
    COLORREF shadowColor = 0x808080;
    std::int32_t shadowAlpha = 128;
    std::int32_t shadowDx = 3;
    std::int32_t shadowDy = 3;
    std::int32_t shadowExtra = 2;

    static ShadowParams Of(const CElement& element);
    void CopyTo(CElement& element) const;
};
