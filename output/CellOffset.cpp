#include "output/CellOffset.h"

#include <cmath>
#include <cstdint>

namespace {

// Whole card units in a length of inches, cut toward zero.
double Hundredths(float inches)
{
    return std::trunc(100.0 * double(inches));
}

// Whole numbers throughout, exact in double for any sheet, and free of overflow for any stored
// card size or cell.
double Offset(std::int32_t cardExtent, float gap, std::int32_t cell, float margin)
{
    return (double(cardExtent) + Hundredths(gap)) * (double(cell) - 1.0) + Hundredths(margin);
}

} // namespace

QPointF CellOffset(const SheetLayout& layout, const SheetLayout::Cell& cell)
{
    return QPointF(Offset(layout.cardWidth, layout.columnGap, cell.column, layout.leftMargin),
                   Offset(layout.cardHeight, layout.rowGap, cell.row, layout.topMargin));
}
