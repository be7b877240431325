/*
 * Checks how a card sheet record, eleven fields parted by bars, becomes a layout and how that
 * layout becomes sheet settings. Parse demands a complete record, while ReadFields takes what a
 * short one holds and returns a count with which AppliedTo copies just those values. AppliedTo
 * turns sheet and card sizes into whole hundredths but leaves gaps and margins as floats. Turned,
 * Scaled and Compose work on the same fields, and SheetLimits is tried at the ends of its ranges.
 */
#include "output/PaperStockLayout.h"

#include "output/SheetLimits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

TEST(PaperStockLayout, ReadsTheElevenFieldsInFileOrder)
{
    const auto layout = PaperStockLayout::Parse("Letter ten|5|2|0.25|0.1|0.5|0.75|8.5|11|3.5|2");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->name, "Letter ten");
    EXPECT_EQ(layout->rows, 5);
    EXPECT_EQ(layout->columns, 2);
    EXPECT_FLOAT_EQ(layout->columnGap, 0.25f);
    EXPECT_FLOAT_EQ(layout->rowGap, 0.1f);
    EXPECT_FLOAT_EQ(layout->topMargin, 0.5f);
    EXPECT_FLOAT_EQ(layout->leftMargin, 0.75f);
    EXPECT_FLOAT_EQ(layout->sheetWidth, 8.5f);
    EXPECT_FLOAT_EQ(layout->sheetHeight, 11.0f);
    EXPECT_FLOAT_EQ(layout->cardWidth, 3.5f);
    EXPECT_FLOAT_EQ(layout->cardHeight, 2.0f);

    // Numbers read as atoi and atof; extra fields are ignored, missing ones refuse the record.
    const auto loose = PaperStockLayout::Parse("x| 3 rows|x|.5in||||||||extra");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->rows, 3);
    EXPECT_EQ(loose->columns, 0);
    EXPECT_FLOAT_EQ(loose->columnGap, 0.5f);
    // Ten fields, the card height missing, so there is no layout at all; the empty fields in the
    // record above do count as present.
    EXPECT_FALSE(PaperStockLayout::Parse("short|5|2|0|0|0.5|0.75|8.5|11|3.5"));
}

TEST(PaperStockLayout, ARecordThatEndsEarlyGivesOnlyTheValuesItHas)
{
    PaperStockLayout layout;
    layout.rowGap = 0.5f;
    // The name is not counted: 3 stands for rows, columns and column gap.
    EXPECT_EQ(layout.ReadFields("Short|3|4|0.1"), 3);
    EXPECT_EQ(layout.name, "Short");
    EXPECT_EQ(layout.columns, 4);
    EXPECT_FLOAT_EQ(layout.columnGap, 0.1f);
    EXPECT_FLOAT_EQ(layout.rowGap, 0.5f) << "a field the record lacks keeps its value";
    // A full record gives 10, one for each number after the name; the twelfth field adds nothing.
    EXPECT_EQ(PaperStockLayout().ReadFields("Letter ten|5|2|0|0|0.5|0.75|8.5|11|3.5|2|extra"), 10);

    // Only the values read reach a sheet layout.
    const SheetLayout before{.rows = 1, .columns = 1, .rowGap = 0.25f, .columnGap = 0.25f};
    // The count follows file order, so 3 stops before the row gap: the result keeps 0.25 from the
    // sheet layout and not the 0.5 set in the record.
    const SheetLayout applied = layout.AppliedTo(before, 3);
    EXPECT_EQ(applied.rows, 3);
    EXPECT_EQ(applied.columns, 4);
    EXPECT_FLOAT_EQ(applied.columnGap, 0.1f);
    EXPECT_FLOAT_EQ(applied.rowGap, 0.25f);
    EXPECT_EQ(applied.sheetWidth, before.sheetWidth);
}

TEST(PaperStockLayout, AppliedWholeAndTurnedForAnUprightCard)
{
    const auto a4 = PaperStockLayout::Parse("A4 ten|5|2|0.1|0.2|0.433|0.787|8.268|11.693|3.346|2.165");
    ASSERT_TRUE(a4);
    const SheetLayout landscape = a4->AppliedTo(SheetLayout{});
    EXPECT_EQ(landscape.rows, 5);
    EXPECT_FLOAT_EQ(landscape.columnGap, 0.1f);
    EXPECT_FLOAT_EQ(landscape.topMargin, 0.433f);
    // Sizes in whole hundredths, cut toward zero.
    EXPECT_EQ(landscape.sheetWidth, 826);
    // 2.165 makes 216.5 hundredths, and the half is dropped.
    EXPECT_EQ(landscape.cardHeight, 216);

    // Turning swaps each pair: rows with columns, the two gaps, the two margins, and width with
    // height. The 3.346 x 2.165 card so becomes 216 x 334.
    const SheetLayout upright = a4->Turned().AppliedTo(SheetLayout{});
    EXPECT_EQ(upright.rows, 2);
    EXPECT_EQ(upright.columns, 5);
    EXPECT_FLOAT_EQ(upright.columnGap, 0.2f);
    EXPECT_FLOAT_EQ(upright.rowGap, 0.1f);
    EXPECT_FLOAT_EQ(upright.leftMargin, 0.433f);
    EXPECT_FLOAT_EQ(upright.topMargin, 0.787f);
    EXPECT_EQ(upright.sheetWidth, 1169);
    EXPECT_EQ(upright.sheetHeight, 826);
    EXPECT_EQ(upright.cardWidth, 216);
    EXPECT_EQ(upright.cardHeight, 334);
}

TEST(PaperStockLayout, ComposesTheRecordWithTheDecimalsAsked)
{
    PaperStockLayout layout;
    // The bar parts the fields, so one inside the name would shift every field after it; Compose
    // writes a slash in its place.
    layout.name = "a|b";
    layout.rows = 5;
    layout.columns = 2;
    layout.topMargin = 0.5f;
    layout.leftMargin = 0.75f;
    layout.sheetWidth = 8.5f;
    layout.sheetHeight = 11.0f;
    layout.cardWidth = 3.5f;
    layout.cardHeight = 2.0f;
    EXPECT_EQ(layout.Compose(3), "a/b|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000");
    EXPECT_EQ(layout.Compose(4), "a/b|5|2|0.0000|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000");

    // Scaling multiplies the lengths, 0.5 to 1.27 and 8.5 to 21.59, but leaves the counts alone.
    const PaperStockLayout centimetres = layout.Scaled(2.54f);
    EXPECT_EQ(centimetres.rows, 5);
    EXPECT_FLOAT_EQ(centimetres.topMargin, 1.27f);
    EXPECT_FLOAT_EQ(centimetres.sheetWidth, 21.59f);
}

TEST(PaperStockLayout, HundredthsAreCutTowardZeroAndHeldToTheIntRange)
{
    EXPECT_EQ(SheetLimits::Hundredths(8.268f), 826);
    EXPECT_EQ(SheetLimits::Hundredths(3.5f), 350);
    // -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(SheetLimits::Hundredths(-0.019f), -1);
    // Converting a float beyond the int range is undefined in C++, so such values have to be held
    // to the limits before the cast.
    EXPECT_EQ(SheetLimits::Hundredths(FLT_MAX), INT_MAX);
    EXPECT_EQ(SheetLimits::Hundredths(-FLT_MAX), INT_MIN);
    // NaN compares false with every bound, so it needs an answer of its own, 0.
    EXPECT_EQ(SheetLimits::Hundredths(std::nanf("")), 0);

    EXPECT_FALSE(SheetLimits::IsExtent(0));
    EXPECT_TRUE(SheetLimits::IsExtent(1));
    EXPECT_TRUE(SheetLimits::IsExtent(SheetLimits::largestExtent));
    EXPECT_FALSE(SheetLimits::IsExtent(SheetLimits::largestExtent + 1));
    EXPECT_FALSE(SheetLimits::IsCellCount(0));
    EXPECT_TRUE(SheetLimits::IsCellCount(20));
    EXPECT_FALSE(SheetLimits::IsCellCount(21));
}
