#pragma once

#include "framework/Rect.h"

#include <cstdint>

// The axis-aligned bounding box of the rectangle turned by angle whole degrees about its centre.
// A multiple of 360 gives the rectangle itself; edges beyond the 32-bit range are clamped to it.
Rect GetRotatedBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t angle);
