#pragma once

#include "framework/Rect.h"

#include <cstdint>

// The value truncated toward zero and kept in the 32-bit range, which stored coordinates may fill.
std::int32_t TruncatedToInt32(double value);

// The rectangle scaled about the card's corner, as a card changes size: each edge becomes
// trunc((edge - corner) x factor) + corner, horizontally by sx and vertically by sy.
Rect ScaledAboutCardOrigin(const Rect& rect, double sx, double sy);
