/*
 * Finds a card's top left pixel on the sheet from its one-based column and row, treating both axes
 * alike.
 */
#include "view/SheetCellPixels.h"

#include <cmath>

namespace {

// With gap 0.25, extent 350, cell 2, margin 0.5 and scale 1, this is (25 + 350) * 1 + 50 = 425.
int CellStart(float gap, std::int32_t cardExtent, std::int32_t cell, float margin, float scale)
{
    const double perUnit = scale;
    const double cardPixels = std::trunc(cardExtent * perUnit);
    return static_cast<int>(
        std::trunc((100.0 * perUnit * gap + cardPixels) * (cell - 1) + 100.0 * perUnit * margin));
}

} // namespace

QPoint SheetCellPixels(const CardLayout& cell, float scale)
{
    return QPoint(CellStart(cell.columnGap, cell.cardWidth, cell.column, cell.leftMargin, scale),
                  CellStart(cell.rowGap, cell.cardHeight, cell.row, cell.topMargin, scale));
}
