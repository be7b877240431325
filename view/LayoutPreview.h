#pragma once

#include <cstdint>

class QPainter;

// The small picture of a sheet that the print options dialog paints in its preview box: the
// sheet drawn across the box's width, the cards scaled with it, margins and gaps at 15 pixels per
// inch. Cells before the start cell are only outlined; the start cell and every cell after it
// (the rest of its row and all later rows) are filled. A start cell off the grid fills none.
struct LayoutPreview
{
    float unitFactor = 1.0f; // display units per inch
    // In the display unit, as the dialog's fields show them.
    float leftMargin = 0.0f;
    float topMargin = 0.0f;
    float columnGap = 0.0f;
    float rowGap = 0.0f;
    // Hundredths of an inch. A sheet or card outside the sheet limits draws nothing.
    std::int32_t sheetWidth = 0;
    std::int32_t sheetHeight = 0;
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    int rows = 0; // 0 when no count is chosen
    int columns = 0;
    int startRow = 1; // from 1
    int startColumn = 1;

    // Paints into the box whose client area is clientWidth pixels wide, at (10, 20) from its
    // corner.
    void Draw(QPainter& painter, int clientWidth) const;
    // Whether the cell at row and column, counted from 1, is filled.
    bool Filled(int row, int column) const;
};
