#pragma once

#include "framework/Point.h"
#include "framework/Size.h"

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <utility>

// A rectangle: left and top inclusive, right and bottom exclusive, so the width is right - left.
// Nothing normalises it behind the caller's back; a rectangle whose right edge lies left of its left
// edge stays so until NormalizeRect is asked for. Rect is in card units, DeviceRect in pixels (see
// BasicPoint).
template <class Space>
struct BasicRect
{
    using Point = BasicPoint<Space>;

    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr BasicRect() = default;
    constexpr BasicRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
        : left(left)
        , top(top)
        , right(right)
        , bottom(bottom)
    {}
    constexpr BasicRect(const Point& topLeft, const Point& bottomRight)
        : BasicRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)
    {}

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr Point CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Empty: no area, which includes every rectangle that is not normalised.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    // Half-open: left <= x < right and top <= y < bottom.
    constexpr bool PtInRect(const Point& point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    // Swaps the edges where needed so that left <= right and top <= bottom.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    constexpr void OffsetRect(std::int32_t dx, std::int32_t dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(const Point& delta) { OffsetRect(delta.x, delta.y); }

    // Moves every edge outwards by dx and dy (inwards for negative values).
    constexpr void InflateRect(std::int32_t dx, std::int32_t dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }

    // The smallest rectangle holding both; an empty rectangle adds nothing. Returns whether the
    // result has an area (both empty give the null rectangle).
    constexpr bool UnionRect(const BasicRect& a, const BasicRect& b)
    {
        if (a.IsRectEmpty() && b.IsRectEmpty()) {
            *this = BasicRect();
            return false;
        }
        if (a.IsRectEmpty()) {
            *this = b;
            return true;
        }
        if (b.IsRectEmpty()) {
            *this = a;
            return true;
        }
        *this = BasicRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom));
        return true;
    }

    // The common part of both; the null rectangle and false when they do not overlap.
    constexpr bool IntersectRect(const BasicRect& a, const BasicRect& b)
    {
        const BasicRect common(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                               std::min(a.bottom, b.bottom));
        if (a.IsRectEmpty() || b.IsRectEmpty() || common.IsRectEmpty()) {
            *this = BasicRect();
            return false;
        }
        *this = common;
        return true;
    }

    constexpr bool operator==(const BasicRect&) const = default;

    // Same area in Qt's terms (QRect's right() is one less than ours).
    QRect ToQRect() const { return {left, top, Width(), Height()}; }
    QRectF ToQRectF() const { return {double(left), double(top), double(Width()), double(Height())}; }
};

using Rect = BasicRect<CardSpace>;
using DeviceRect = BasicRect<DeviceSpace>;
