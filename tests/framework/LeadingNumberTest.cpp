#include "framework/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

TEST(LeadingNumber, ReadsIntegersAsAtoi)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  \t-7", -7},
        {"+8x", 8},
        {"12.9", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Past the range the value saturates instead of wrapping.
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, ReadsDecimalsAsAtofInTheCLocale)
{
    const struct
    {
        const char* text;
        double expected;
        std::size_t consumed;
    } cases[] = {
        {"0.75", 0.75, 4},
        {" 8.5 inch", 8.5, 4},
        {"-1", -1.0, 2},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"1e2", 100.0, 3},
        {"2E-1|", 0.2, 4},
        // An exponent without digits is not part of the number.
        {"3e", 3.0, 1},
        {"3e+", 3.0, 1},
        // A comma ends the number whatever the user's locale.
        {"0,25", 0.0, 1},
        {".", 0.0, 0},
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        // Only plain decimals: no infinity, not-a-number or hexadecimal.
        {"inf", 0.0, 0},
        {"nan", 0.0, 0},
        {"0x10", 0.0, 1},
        {"1e400", DBL_MAX, 5},
        {"-1e400", -DBL_MAX, 6},
        {"1e-400", 0.0, 6},
    };
    for (const auto& c : cases) {
        std::size_t consumed = 99;
        EXPECT_EQ(LeadingDouble(c.text, &consumed), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(consumed, c.consumed) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, HoldsFloatsToTheirRange)
{
    EXPECT_EQ(LeadingFloat("1e39"), FLT_MAX);
    EXPECT_EQ(LeadingFloat("-1e39"), -FLT_MAX);
    EXPECT_EQ(LeadingFloat("0.5"), 0.5f);
}
