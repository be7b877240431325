#pragma once

#include "output/SheetLayout.h"

#include <ostream>

// A readable sheet layout in the failure messages of tests that compare whole layouts.
inline void PrintTo(const SheetLayout& layout, std::ostream* out)
{
    *out << layout.rows << " x " << layout.columns << " from (" << layout.startRow << ", "
         << layout.startColumn << "), gaps " << layout.rowGap << " / " << layout.columnGap << ", margins "
         << layout.leftMargin << " / " << layout.topMargin << ", sheet " << layout.sheetWidth << " x "
         << layout.sheetHeight << ", card " << layout.cardWidth << " x " << layout.cardHeight;
}
