/*
 * Checks that the list holds 43 entries whose position equals their pattern number; of the five
 * labels compared, only entry 0 has a colon after its digits.
 */
#include "elements/FillPatternLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPatternLabelsTest, ListsEveryPatternInOrderUnderItsTwoDigitIndex)
{
    const std::vector<FillPatternLabel>& labels = FillPatternLabels();
    ASSERT_EQ(labels.size(), 43u);
    EXPECT_EQ(labels[0].label, "00:");
    EXPECT_EQ(labels[1].label, "01");
    EXPECT_EQ(labels[9].label, "09");
    EXPECT_EQ(labels[10].label, "10");
    EXPECT_EQ(labels[42].label, "42");
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i].pattern, std::int32_t(i));
}

} // namespace
