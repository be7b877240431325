#pragma once

#include <cstdint>

// What a sheet can hold. Layouts and card files beyond these are refused before they size a
// preview or a page: no stock has more cells, and no sheet or card is larger than 5 metres.
namespace SheetLimits {

constexpr int mostCells = 20;
constexpr std::int32_t largestExtent = 20000; // hundredths of an inch

constexpr bool IsCellCount(int count)
{
    return count >= 1 && count <= mostCells;
}

constexpr bool IsExtent(std::int32_t hundredths)
{
    return hundredths > 0 && hundredths <= largestExtent;
}

// The value cut toward zero and held to the int range (not-a-number gives 0), so that any stored
// value converts safely.
std::int32_t SaturatedInt(double value);

// Whole hundredths in a length of inches: the float product cut toward zero, held to the int range.
std::int32_t Hundredths(float inches);

} // namespace SheetLimits
