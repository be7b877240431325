#include "elements/RotatedBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// pi taken as 3.141592654, as the stored rotations have always been turned with.
constexpr double radiansPerDegree = 0.017453292522222223;

std::int32_t TruncateToInt(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

} // namespace

Rect GetRotatedBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t angle)
{
    if (angle % 360 == 0)
        return Rect(left, top, right, bottom);

    // The centre is an integer, truncated toward zero; 64 bits keep the sum from overflowing.
    const double cx = static_cast<double>((std::int64_t(left) + right) / 2);
    const double cy = static_cast<double>((std::int64_t(top) + bottom) / 2);
    const double radians = angle * radiansPerDegree;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);

    const std::array<std::array<double, 2>, 4> corners = {{{double(left), double(top)},
                                                           {double(right), double(top)},
                                                           {double(right), double(bottom)},
                                                           {double(left), double(bottom)}}};
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& [x, y] : corners) {
        const double dx = x - cx;
        const double dy = y - cy;
        const double turnedX = cx + dx * cosine - dy * sine;
        const double turnedY = cy + dx * sine + dy * cosine;
        minX = std::min(minX, turnedX);
        maxX = std::max(maxX, turnedX);
        minY = std::min(minY, turnedY);
        maxY = std::max(maxY, turnedY);
    }
    return Rect(TruncateToInt(minX), TruncateToInt(minY), TruncateToInt(maxX), TruncateToInt(maxY));
}
