/*
 * Groups the lower-case common words by sound key, so a rare word is measured only against those
 * that share its key.
 */
#include "SoundFilter.h"

#include "SoundsAlike.h"

#include <algorithm>

namespace NsLexaSDK::Tools {

namespace {

bool IsLowerCaseWord(const std::string& word)
{
    // The empty word needs its own test, as all_of is true for an empty range.
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

CSoundFilter::CSoundFilter(const std::vector<std::string>& commonWords)
{
    for (const std::string& word : commonWords) {
        if (IsLowerCaseWord(word)) {
            wordsByKey.emplace(CSoundKeyBuilder::KeyOf(word), word);
        }
    }
}

bool CSoundFilter::SoundsLikeCommonWord(const std::string& word) const
{
    if (!IsLowerCaseWord(word)) {
        return false;
    }
    const auto [first, last] = wordsByKey.equal_range(CSoundKeyBuilder::KeyOf(word));
    return std::any_of(first, last, [&](const auto& common) {
        // The word itself is passed over, so a common word is not reported for matching its own
        // entry.
        return common.second != word && CSoundsAlikeSearch::Distance(word, common.second) <= MaxDistance;
    });
}

} // namespace NsLexaSDK::Tools
