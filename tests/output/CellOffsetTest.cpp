/*
 * Checks where a card's top left corner falls on the sheet, in hundredths of an inch.
 */
#include "output/CellOffset.h"

#include <gtest/gtest.h>

TEST(CellOffset, TruncatesTheGapsAndMarginsInHundredths)
{
    // Each gap is truncated before it is multiplied: 0.29 counts as 28, so row 3 starts at 2 * (50
    // + 28) = 156, where truncating the sum would give 157 or 158.
    const struct
    {
        SheetLayout layout;
        SheetLayout::Cell cell;
        QPointF offset;
    } cases[] = {
        {{.leftMargin = 0.0f, .topMargin = 0.0f}, {1, 1}, {0, 0}},
        {{.rowGap = 0.1f, .columnGap = 0.2f, .leftMargin = 0.5f, .topMargin = 0.25f}, {2, 3}, {790, 235}},
        {{.columnGap = 0.29f, .leftMargin = 0.0f, .topMargin = 0.0f, .cardWidth = 100, .cardHeight = 50},
         {1, 2},
         {128, 0}},
        {{.rowGap = 0.29f, .leftMargin = 0.29f, .topMargin = 0.0f, .cardWidth = 100, .cardHeight = 50},
         {3, 1},
         {28, 156}},
        {{.leftMargin = -0.5f, .topMargin = 0.0f}, {1, 1}, {-50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cell.row << ", " << c.cell.column);
        EXPECT_EQ(CellOffset(c.layout, c.cell), c.offset);
    }
}
