#pragma once

#include "output/SheetLayout.h"

#include <QPointF>

// How far the elements of a card move to land in a cell of a sheet, in card units:
// x = (cardWidth + T(100 x columnGap)) x (column - 1) + T(100 x leftMargin), y alike with the row
// gap and the top margin, where T truncates the inches-times-100 product (formed in double from
// the float) toward zero, so a gap of 0.29 inch gives 28.
QPointF CellOffset(const SheetLayout& layout, const SheetLayout::Cell& cell);
