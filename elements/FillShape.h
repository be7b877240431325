#pragma once

#include "framework/Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <span>

// What FillShape fills: a figure it builds from the rectangle, the given points, or the given
// path. The kinds carry the type codes of the elements that fill that way.
namespace FillKind {

constexpr std::int32_t Rectangle = 102;
constexpr std::int32_t Ellipse = 103;
constexpr std::int32_t Rhombus = 105;
constexpr std::int32_t Path = 107; // also 201, 202 and 205 to 211
constexpr std::int32_t Triangle = 108;
constexpr std::int32_t Polygon = 120;

} // namespace FillKind

// The stored fill patterns: 0 none, 1 solid, 2 to 24 hatches, 25 to 36 linear gradients, 37 to
// 42 path gradients; any other value fills solid.
namespace FillPattern {

constexpr std::int32_t None = 0;
constexpr std::int32_t Solid = 1;
constexpr std::int32_t Last = 42;
constexpr std::int32_t Count = 43;

} // namespace FillPattern

// Fills one shape with a fill pattern in the fill colour and the pattern colour (both with the
// element's opacity already in their alpha). Hatches draw the pattern colour on the fill colour;
// gradients span the rectangle, not the shape; a path gradient paints only inside its own path.
// Pattern 0 and unknown kinds fill nothing.
void FillShape(QPainter& painter, const QRectF& rect, std::int32_t pattern, ARGB fillColor, ARGB patternColor,
               std::int32_t kind, std::span<const QPointF> points = {}, const QPainterPath* path = nullptr);
