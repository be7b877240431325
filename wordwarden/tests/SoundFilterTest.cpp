#include "SoundFilter.h"

#include <gtest/gtest.h>

using NsLexaSDK::Tools::CSoundFilter;

TEST(SoundFilterTest, RareWordsSpeltLikeACommonOne)
{
    const CSoundFilter filter({"customary", "impossible", "completing", "absolutely", "card", "Paris"});
    const struct
    {
        const char* word;
        bool soundsLike;
    } cases[] = {
        {"costmary", true},                          // a vowel left out, another changed: same sounds
        {"imposable", true},                         // a doubled letter single, a vowel changed
        {"complotting", true},                       // a vowel changed, a letter doubled
        {"obsoletely", true},  {"customary", false}, // the common word itself
        {"impeccable", false},                       // other sounds
        {"carp", false},                             // another sound at the end
        {"paris", false},                            // only lower-case common words count
        {"Costmary", false},                         // names and capitalised words keep their spellings
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.soundsLike, filter.SoundsLikeCommonWord(c.word)) << c.word;
    }
}
