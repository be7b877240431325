#pragma once

#include <cstdint>

// Where one card cell of a printed sheet lies: the element is drawn shifted into the cell at
// (column, row). The defaults are the neutral layout, which draws an element at its own position.
struct CardLayout
{
    std::int32_t column = 1;     // counted from 1
    std::int32_t row = 1;        // counted from 1
    float leftMargin = 0.0f;     // inches
    float topMargin = 0.0f;      // inches
    float rowGap = 0.0f;         // inches
    float columnGap = 0.0f;      // inches
    std::int32_t cardWidth = 0;  // card units
    std::int32_t cardHeight = 0; // card units
};
