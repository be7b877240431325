#pragma once

#include <cstdint>

// How the cards of a card file sit on a sheet, for printing and export: cards down and across,
// the cell where printing starts on the first sheet, the gaps between the cards and the margins
// from the paper's edge in inches, and the sheet's and the card's size in hundredths of an inch
// (card units). Rows, columns and the start cell count from 1. The defaults are ten cards of 3.5 x
// 2 inches on a letter sheet, five rows of two, three quarters of an inch from its left edge and
// half an inch from its top.
struct SheetLayout
{
    // A cell of the sheet, counted from 1.
    struct Cell
    {
        int row;
        int column;
    };

    std::int32_t rows = 5;
    std::int32_t columns = 2;
    std::int32_t startRow = 1;
    std::int32_t startColumn = 1;
    float rowGap = 0.0f;
    float columnGap = 0.0f;
    float leftMargin = 0.75f;
    float topMargin = 0.5f;
    std::int32_t sheetWidth = 850;
    std::int32_t sheetHeight = 1100;
    std::int32_t cardWidth = 350;
    std::int32_t cardHeight = 200;

    friend bool operator==(const SheetLayout&, const SheetLayout&) = default;
};
