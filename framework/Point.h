#pragma once

#include "framework/CoordinateSpace.h"

#include <QPoint>
#include <QPointF>

#include <cstdint>

// A point held as two 32-bit integers like the stored records. The space says what its units are,
// so a card point and a device point cannot be mixed up: Point is in card units, DevicePoint in
// pixels of the card view's client area.
template <class Space>
struct BasicPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr BasicPoint() = default;
    constexpr BasicPoint(std::int32_t x, std::int32_t y)
        : x(x)
        , y(y)
    {}

    constexpr void Offset(std::int32_t dx, std::int32_t dy)
    {
        x += dx;
        y += dy;
    }

    constexpr BasicPoint operator+(const BasicPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr BasicPoint operator-(const BasicPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const BasicPoint&) const = default;

    QPoint ToQPoint() const { return {x, y}; }
    QPointF ToQPointF() const { return {double(x), double(y)}; }
};

using Point = BasicPoint<CardSpace>;
using DevicePoint = BasicPoint<DeviceSpace>;
