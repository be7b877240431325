#pragma once

#include "output/SheetLayout.h"

class QPainter;

// The small picture of a sheet that the print options dialog paints in its preview box: the
// sheet drawn across the box's width, the cards scaled with it, margins and gaps at 15 pixels per
// inch. Cells before the start cell are only outlined; the start cell and every cell after it
// (the rest of its row and all later rows) are filled. A start cell off the grid fills none.
struct LayoutPreview
{
    // Rows and columns are 0 while no count is chosen. A sheet or card outside the sheet limits
    // draws nothing.
    SheetLayout sheetLayout;

    // Paints into the box whose client area is clientWidth pixels wide, at (10, 20) from its
    // corner.
    void Draw(QPainter& painter, int clientWidth) const;
    // Whether the cell at row and column, counted from 1, is filled.
    bool Filled(int row, int column) const;
};
