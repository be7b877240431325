#pragma once

#include "framework/Rect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The rectangle moved by (dx, dy), each edge held at the ends of the 32-bit range instead of
// wrapping around, so that an element stored near those ends cannot be turned inside out.
template <class Space>
BasicRect<Space> SaturatedOffset(const BasicRect<Space>& rect, std::int64_t dx, std::int64_t dy)
{
    const auto moved = [](std::int32_t edge, std::int64_t delta) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t(edge) + delta,
                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    return {moved(rect.left, dx), moved(rect.top, dy), moved(rect.right, dx), moved(rect.bottom, dy)};
}
