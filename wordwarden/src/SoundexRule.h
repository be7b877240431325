#pragma once

#include <string>
#include <vector>

namespace NsLexaSDK {

// One spelling rule: the span of the matched pattern it replaces and the replacement, or a group of
// other rules (weight 255) applied at the same place.
struct SoundexRule
{
    static constexpr unsigned char GroupWeight = 255;

    unsigned char start = 0;
    unsigned char end = 0;
    unsigned char weight = 0;
    std::string text;
    std::vector<int> rules;
    // The text as inserted: without a leading "^" and a trailing "$".
    std::string replacement;

    bool IsGroup() const { return weight == GroupWeight; }
};

} // namespace NsLexaSDK
