/*
 * Scales rectangles about the card's corner in double precision and brings each result back into
 * the 32-bit range.
 */
#include "document/CardScaling.h"

#include "elements/CardOrigin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::int32_t ScaledEdge(std::int32_t edge, std::int32_t corner, double factor)
{
    // With corner 100 and factor 0.5, edge 155 becomes 27.5, cut to 27, plus 100 = 127; edge 45
    // becomes -27 + 100 = 73. Cutting therefore moves toward the corner on both sides.
    return TruncatedToInt32(std::trunc((double(edge) - corner) * factor) + corner);
}

} // namespace

std::int32_t TruncatedToInt32(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The clamp must precede the cast, since converting an out-of-range double to an integer is
    // undefined.
    return std::int32_t(std::clamp(std::trunc(value), lowest, highest));
}

Rect ScaledAboutCardOrigin(const Rect& rect, double sx, double sy)
{
    return Rect(ScaledEdge(rect.left, CardOrigin.x, sx), ScaledEdge(rect.top, CardOrigin.y, sy),
                ScaledEdge(rect.right, CardOrigin.x, sx), ScaledEdge(rect.bottom, CardOrigin.y, sy));
}
