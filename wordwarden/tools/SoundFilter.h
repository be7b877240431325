#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace NsLexaSDK::Tools {

// Tells whether a rare word sounds like a common one: it has the same sounds-alike key (the key the
// library's sounds-alike search walks by, CSoundKeyBuilder) and its letters are close to the common
// word's (vowels, doubled and silent letters apart, CSoundsAlikeSearch::Distance at most
// MaxDistance). Such a word ("complotting" for "completing", "costmary" for "customary",
// "imposable" for "impossible") is far more often the common word misspelt by ear than itself, so
// accepting it would let the misspelling pass, as CSlipFilter keeps out rare words one slip away.
// Only words written in lower case are compared: names keep their own spellings.
class CSoundFilter
{
public:
    static constexpr double MaxDistance = 1.0;

    explicit CSoundFilter(const std::vector<std::string>& commonWords);

    bool SoundsLikeCommonWord(const std::string& word) const;

private:
    std::unordered_multimap<std::string, std::string> wordsByKey;
};

} // namespace NsLexaSDK::Tools
