#pragma once

#include <QPoint>
#include <QPointF>

#include <cstdint>

// A point in card units or pixels, held as two 32-bit integers like the stored records.
struct Point
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Point() = default;
    constexpr Point(std::int32_t x, std::int32_t y)
        : x(x)
        , y(y)
    {}

    constexpr void Offset(std::int32_t dx, std::int32_t dy)
    {
        x += dx;
        y += dy;
    }

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;

    QPoint ToQPoint() const { return {x, y}; }
    QPointF ToQPointF() const { return {double(x), double(y)}; }
};
