/*
 * Converts stored numbers to whole units without an undefined cast.
 */
#include "output/SheetLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t SheetLimits::SaturatedInt(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Only not-a-number differs from itself; clamp would let it through to the cast, which has no
    // defined result for it.
    if (!(value == value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

std::int32_t SheetLimits::Hundredths(float inches)
{
    const float product = inches * 100.0f;
    return SaturatedInt(static_cast<double>(product));
}
