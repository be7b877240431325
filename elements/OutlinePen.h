#pragma once

#include <QColor>
#include <QPen>

#include <cstdint>

// The outline dash styles an element stores.
namespace DashStyle {

constexpr std::int32_t Solid = 0;
constexpr std::int32_t Dash = 1;
constexpr std::int32_t Dot = 2;
constexpr std::int32_t DashDot = 3;
constexpr std::int32_t DashDotDot = 4;

} // namespace DashStyle

// The pen every outline is stroked with: flat caps, mitred joins, and the stored dash style as
// dashes of three pen widths and dots and gaps of one. A width of 0 gives the thinnest line the
// surface shows; an unknown dash style draws solid.
QPen OutlinePen(const QColor& color, std::int32_t width, std::int32_t dashStyle);
