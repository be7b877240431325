#include "SlipFilter.h"

#include <gtest/gtest.h>

using NsLexaSDK::Tools::CSlipFilter;

TEST(SlipFilterTest, OneSlipFromAListedWord)
{
    const CSlipFilter filter({"calendar", "weather", "whether", "Agree", "form", "it's"});
    const struct
    {
        const char* word;
        bool slip;
    } cases[] = {
        {"calender", true},  // a letter changed
        {"wether", true},    // a letter left out
        {"agee", true},      // in lower case, whatever the list's case
        {"Fomr", true},      // two neighbours swapped
        {"forms", true},     // a letter added at the end
        {"aform", true},     // ... and at the start
        {"its", true},       // the apostrophe is a letter like any other
        {"calendar", false}, // a listed word is no slip
        {"CALENDAR", false},
        {"calandre", false}, // two slips
        {"abortifacient", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.slip, filter.IsSlipOfListedWord(c.word)) << c.word;
    }
    EXPECT_FALSE(CSlipFilter({}).IsSlipOfListedWord("a"));
}
