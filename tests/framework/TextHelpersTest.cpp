/*
 * Checks number formatting, token cutting, splitting and trimming against tables of inputs and
 * expected strings. Two tests share the formatting table, one of them under a decimal-comma
 * locale, so the same texts must come out with and without it.
 */
#include "framework/TextHelpers.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

struct FormatCase
{
    double value;
    int decimals;
    const char* expected;
};

// One to four decimals are used as given, while 0, 5 and -1 fall back to six, so 3.5 with 0 gives
// "3.500000". A negative value that rounds to zero keeps its sign: -0.04 with 1 gives "-0.0".
const FormatCase formatCases[] = {
    {3.5, 2, "3.50"},      {0.5, 1, "0.5"},
    {3.5, 0, "3.500000"},  {3.14159, 4, "3.1416"},
    {3.14159, 3, "3.142"}, {3.5, 5, "3.500000"},
    {3.5, -1, "3.500000"}, {-0.04, 1, "-0.0"},
    {-2.54, 2, "-2.54"},   {1234567.891, 2, "1234567.89"},
    {0.0, 3, "0.000"},     {8.89, 3, "8.890"},
};

void ExpectFormatTable()
{
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(FormatDouble(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

} // namespace

TEST(TextHelpers, FormatDoubleUsesTheDecimalsItIsGiven)
{
    ExpectFormatTable();
    EXPECT_EQ(FormatFloat(2.0f, 3), "2.000");
    EXPECT_EQ(FormatFloat(0.1f, 4), "0.1000");
}

TEST(TextHelpers, NumbersKeepTheFullStopUnderADecimalCommaLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no decimal-comma locale can be made on this machine";
    // The locale is really in force: the C library would write a comma.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");

    ExpectFormatTable();
    EXPECT_EQ(IntToString(-1234), "-1234");
}

TEST(TextHelpers, IntToString)
{
    // 2147483648 does not fit a 32-bit int, so the smallest value is written as a subtraction that
    // stays within int.
    const std::pair<int, const char*> cases[] = {
        {-7, "-7"}, {0, "0"}, {42, "42"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(IntToString(value), expected);
}

TEST(TextHelpers, CutFirstTokenTakesTheTextBeforeTheDelimiter)
{
    std::string rest = "name::tail::end";
    bool found = false;
    EXPECT_EQ(CutFirstToken(rest, "::", found), "name");
    EXPECT_TRUE(found);
    EXPECT_EQ(rest, "tail::end");

    rest = "no delimiter";
    // Without a delimiter the token is empty and the text stays whole, so only the flag tells this
    // from an empty first token. The flag is still true from the call above, which proves that a
    // miss clears it.
    EXPECT_EQ(CutFirstToken(rest, "|", found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(rest, "no delimiter");
}

TEST(TextHelpers, SplitString)
{
    struct SplitCase
    {
        const char* text;
        const char* delimiter;
        // -1 sets no limit. At a limit the remaining text is dropped, not joined to the last
        // piece: "a|b|c" with 2 gives "a" and "b", not "b|c".
        int maxPieces;
        std::vector<std::string> expected;
    };
    const SplitCase cases[] = {
        {"a|b|", "|", -1, {"a", "b", ""}},
        {"abc", "|", -1, {"abc"}},
        {"", "|", -1, {""}},
        {"a|b|c", "|", 2, {"a", "b"}},
        {"a|b", "|", 2, {"a", "b"}},
        {"a|b", "|", 5, {"a", "b"}},
        {"|", "|", -1, {"", ""}},
        {"one\r\ntwo\r\n", "\r\n", -1, {"one", "two", ""}},
        {"tip one::tip two", "::", -1, {"tip one", "tip two"}},
        // An empty delimiter would never advance: the whole text is one piece.
        {"a|b", "", -1, {"a|b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitString(c.text, c.delimiter, c.maxPieces), c.expected)
            << '"' << c.text << "\" at \"" << c.delimiter << "\" limit " << c.maxPieces;
}

TEST(TextHelpers, TrimWhiteSpaceCutsTheCLocalesWhiteSpaceAtBothEnds)
{
    const struct
    {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {" \t\n\v\f\r1.2.0 \r\n", "1.2.0"},
        {"Jane  Roe", "Jane  Roe"},
        {"  inner\tspace kept ", "inner\tspace kept"},
        {" \t ", ""},
        {"", ""},
        // A no-break space (0xA0) is not white space in the C locale.
        {"\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimWhiteSpace(text), trimmed) << text;
}
