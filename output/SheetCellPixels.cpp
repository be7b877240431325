/*
 * Turns a cell's row and column into pixels, using one formula for both axes.
 */
#include "output/SheetCellPixels.h"

#include <cmath>

namespace {

int CellStart(float gap, std::int32_t cardExtent, std::int32_t cell, float margin, float scale)
{
    const double perUnit = scale;
    // Cut before it is multiplied, so all cards are equally wide. At scale 1.5, width 350, no gap
    // and margin 0.75, column 2 starts at trunc(525 + 112.5) = 637.
    const double cardPixels = std::trunc(cardExtent * perUnit);
    return static_cast<int>(
        std::trunc((100.0 * perUnit * gap + cardPixels) * (cell - 1) + 100.0 * perUnit * margin));
}

} // namespace

QPoint SheetCellPixels(const SheetLayout& layout, const SheetLayout::Cell& cell, float scale)
{
    return QPoint(CellStart(layout.columnGap, layout.cardWidth, cell.column, layout.leftMargin, scale),
                  CellStart(layout.rowGap, layout.cardHeight, cell.row, layout.topMargin, scale));
}
