#include "elements/PointListElement.h"

#include "framework/Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::uint64_t bytesPerPoint = 8;

// A stored point may hold any float; outside the 32-bit range (or not a number) it clamps.
std::int32_t TruncateToCardUnit(float value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(double(value)), lowest, highest));
}

// The factor that takes the old extent to the new one; 1 where the old extent is 0, so that the
// points keep their offset instead of becoming undefined.
float ScaleFactor(std::int64_t newExtent, std::int64_t oldExtent)
{
    return oldExtent == 0 ? 1.0f : float(newExtent) / float(oldExtent);
}

// How far an edge moved, counted as the 32-bit edges count: a file shift that wraps an edge
// around the end of the range moves the points by the shift, not by 2^32 the other way.
std::int32_t EdgeChange(std::int32_t from, std::int32_t to)
{
    return std::int32_t(std::uint32_t(to) - std::uint32_t(from));
}

} // namespace

void CPointListElement::AddPoint(const Point& point)
{
    const FloatPoint added{float(point.x), float(point.y)};
    if (!points.empty() && points.back() == added)
        return;
    // The stored capacity grows by 10 points at a time; the vector under it grows as vectors do,
    // so that a long line is not copied again every ten points.
    if (std::int32_t(points.size()) == capacity)
        capacity += growth;
    points.push_back(added);
}

void CPointListElement::MoveTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    const float dx = float(EdgeChange(rect.left, left));
    const float dy = float(EdgeChange(rect.top, top));
    for (FloatPoint& point : points) {
        point.x += dx;
        point.y += dy;
    }
    CElement::MoveTo(left, top, right, bottom);
}

void CPointListElement::ResizeTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    const float sx = ScaleFactor(std::int64_t(right) - left, std::int64_t(rect.right) - rect.left);
    const float sy = ScaleFactor(std::int64_t(bottom) - top, std::int64_t(rect.bottom) - rect.top);
    const float oldLeft = float(rect.left);
    const float oldTop = float(rect.top);
    for (FloatPoint& point : points) {
        point.x = float(left) + sx * (point.x - oldLeft);
        point.y = float(top) + sy * (point.y - oldTop);
    }
    CElement::ResizeTo(left, top, right, bottom);
}

void CPointListElement::Serialize(CArchive& archive)
{
    CElement::Serialize(archive);
    if (archive.IsStoring()) {
        archive.WriteInt32(std::int32_t(points.size()));
        for (const FloatPoint& point : points) {
            archive.WriteFloat(point.x);
            archive.WriteFloat(point.y);
        }
        return;
    }

    // A negative count, taken as unsigned, is more than any stream holds.
    const std::uint32_t count = std::uint32_t(archive.ReadInt32());
    archive.RequireRemaining(std::uint64_t(count) * bytesPerPoint);
    std::vector<FloatPoint> loaded(count);
    for (FloatPoint& point : loaded) {
        point.x = archive.ReadFloat();
        point.y = archive.ReadFloat();
    }
    points = std::move(loaded);
    capacity = std::int32_t(count);
}

void CPointListElement::UpdateBounds()
{
    if (points.empty())
        return;
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; });
    rect = Rect(TruncateToCardUnit(minX->x), TruncateToCardUnit(minY->y), TruncateToCardUnit(maxX->x),
                TruncateToCardUnit(maxY->y));
}
