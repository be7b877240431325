/*
 * Checks the conversion between card units, hundredths of an inch, and the numbers a user reads
 * and types in inches or centimetres, together with the text filters and the rotation rule.
 * Positions carry an offset of half an inch, so 50 is shown as 0, while sizes have none. The
 * functions read the global UnitType, which tests set before they call them and the fixture puts
 * back to inches.
 */
#include "dialogs/PageUnits.h"

#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Resetting in the destructor also covers a test that a failed ASSERT ends early, so that a
// leftover centimetre setting cannot reach later tests.
class DisplayUnit : public ::testing::Test
{
protected:
    ~DisplayUnit() override { UnitType = 0; }
};

} // namespace

TEST_F(DisplayUnit, ShowsPositionsAndSizesWithTwoDecimalsAtMost)
{
    struct Case
    {
        std::uint8_t unit;
        std::int32_t value;
        const char* position;
        const char* size;
    };
    // In inches 175 is (175 - 50) / 100 = 1.25 as a position and 1.75 as a size. In centimetres 51
    // gives 0.01 * 2.54 = 0.0254, shown as 0.03. Trailing zeros are dropped.
    const Case cases[] = {
        {0, 50, "0", "0.5"},        {0, 175, "1.25", "1.75"}, {0, 0, "-0.5", "0"},    {0, 2050, "20", "20.5"},
        {0, 79, "0.29", "0.79"},    {1, 150, "2.54", "3.81"}, {1, 51, "0.03", "1.3"}, {1, 0, "-1.27", "0"},
        {1, 2000, "49.53", "50.8"}, {0, -950, "-10", "-9.5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        UnitType = test.unit;
        EXPECT_EQ(PageUnits::PositionText(test.value), QLatin1String(test.position));
        EXPECT_EQ(PageUnits::SizeText(test.value), QLatin1String(test.size));
    }
}

TEST_F(DisplayUnit, TypedNumbersRoundToTheNearestCardUnit)
{
    struct Case
    {
        std::uint8_t unit;
        double shown;
        std::int32_t position;
        std::int32_t size;
    };
    // The way back: 2.54 cm is one inch, so size 100 and position 150. Halves round away from
    // zero, 0.155 to 16 and -0.155 to -16, and the offset is added after that, giving 66 and 34.
    const Case cases[] = {
        {0, 1.5, 200, 150}, {1, 2.54, 150, 100}, {0, -1, -50, -100},   {0, 0.29, 79, 29},
        {1, 0.15, 56, 6},   {0, 0.155, 66, 16},  {0, -0.155, 34, -16},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown);
        UnitType = test.unit;
        EXPECT_EQ(PageUnits::PositionValue(test.shown), test.position);
        EXPECT_EQ(PageUnits::SizeValue(test.shown), test.size);
    }
}

TEST_F(DisplayUnit, EveryShownValueReadsBackAsTheValueItCameFrom)
{
    // Two decimals are enough even in centimetres: rounding is off by at most 0.005 cm, about 0.2
    // of a card unit, so reading back lands on the same unit.
    for (std::uint8_t unit : {0, 1}) {
        UnitType = unit;
        for (std::int32_t value = 0; value <= 2000; ++value) {
            ASSERT_EQ(PageUnits::PositionValue(LeadingDouble(PageUnits::PositionText(value).toStdString())),
                      value)
                << "unit " << int(unit) << " position " << value;
            ASSERT_EQ(PageUnits::SizeValue(LeadingDouble(PageUnits::SizeText(value).toStdString())), value)
                << "unit " << int(unit) << " size " << value;
        }
    }
}

TEST_F(DisplayUnit, RangesReachTheFarEdgeOfTheLargestCardInEitherUnit)
{
    struct Case
    {
        std::uint8_t unit;
        double shown;
        bool position;
        bool size;
    };
    // Positions run from -1 to 25 inches and sizes from 0.02 to 25, ends included. The limits are
    // converted for centimetres, giving -2.54 and 63.5.
    const Case cases[] = {
        {0, -1, true, false},    {0, -1.01, false, false}, {0, 0.01, true, false},   {0, 0.02, true, true},
        {0, 20, true, true},     {0, 25, true, true},      {0, 25.01, false, false}, {1, -2.54, true, false},
        {1, -2.6, false, false}, {1, 49.53, true, true},   {1, 63.5, true, true},    {1, 63.6, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown);
        UnitType = test.unit;
        EXPECT_EQ(PageUnits::IsPositionInRange(test.shown), test.position);
        EXPECT_EQ(PageUnits::IsSizeInRange(test.shown), test.size);
    }
}

TEST(PageText, FiltersKeepTheCharactersOfANumber)
{
    struct Case
    {
        const char* typed;
        const char* decimal;
        const char* integer;
        double number;
    };
    // Digits and minus signs stay wherever they stand, points only in the decimal filter, and a
    // result without digits becomes 0. A comma is dropped, turning 1,5 into 15. The filter does
    // not make the text well formed: 1.2.3 passes and is then read up to the second point as 1.2.
    const Case cases[] = {
        {"abc", "0", "0", 0},           {"", "0", "0", 0},          {"-", "0", "0", 0},
        {"1.5 in", "1.5", "15", 1.5},   {"-1", "-1", "-1", -1},     {"1,5", "15", "15", 15},
        {"1.2.3", "1.2.3", "123", 1.2}, {".15", ".15", "15", 0.15}, {"--3", "--3", "--3", 0},
        {"4-2", "4-2", "4-2", 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        const QString typed = QLatin1String(test.typed);
        EXPECT_EQ(PageUnits::FilterDecimalText(typed), QLatin1String(test.decimal));
        EXPECT_EQ(PageUnits::FilterIntegerText(typed), QLatin1String(test.integer));
        EXPECT_DOUBLE_EQ(LeadingDouble(PageUnits::FilterDecimalText(typed).toStdString()), test.number);
    }
}

TEST(PageText, RotationsBeyondAWholeTurnKeepTheirRemainder)
{
    // The sign is kept and a whole turn is left alone, so 360 stays 360 while 720 becomes 0 and
    // 1000 becomes 280.
    const std::pair<long long, int> cases[] = {{400, 40}, {-400, -40}, {360, 360}, {-360, -360},
                                               {720, 0},  {1000, 280}, {0, 0},     {-361, -1}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(PageUnits::ReduceRotation(typed), kept) << typed;
}
