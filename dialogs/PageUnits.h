#pragma once

#include <QString>

#include <cstdint>

// How the property pages show card geometry and read it back. Pages keep card units (hundredths
// of an inch, the card's corner at CardOrigin) and convert only for display, in the display unit
// UnitType chooses. A shown value is rounded to hundredths; a typed value converts back by
// rounding half away from zero, so a value shown and typed again is the value it came from.
namespace PageUnits {

// The edits accept positions from 1 inch before the card's corner to the far edge of the largest
// card (25 inches), and sizes above 0.01 display units up to that card's size.
constexpr std::int32_t lowestPositionOffset = -100;
constexpr std::int32_t largestCardExtent = 2500;
constexpr double smallestSize = 0.01;
constexpr int rotationLimit = 360;

// A position (left, top, right, bottom) and a size (width, height) as the edits show them: two
// decimals at most, up to six significant digits ("0.5", "1.25", "-0.5").
QString PositionText(std::int32_t value);
QString SizeText(std::int32_t value);

// A displayed number back in card units.
std::int32_t PositionValue(double shown);
std::int32_t SizeValue(double shown);

// Whether a typed number is accepted by a position or a size edit.
bool IsPositionInRange(double shown);
bool IsSizeInRange(double shown);

// Keeps the characters of "0123456789-." (of "0123456789-"); an empty result or "-" becomes "0".
QString FilterDecimalText(const QString& text);
QString FilterIntegerText(const QString& text);

// A position edit's text as it is left: filtered, and "0" when its number is out of range. Returns
// the number the text now holds.
double TakePosition(QString& text);

// A typed rotation: kept from -360 to 360, otherwise the remainder of a division by 360 with the
// sign of the value.
int ReduceRotation(long long degrees);

} // namespace PageUnits
