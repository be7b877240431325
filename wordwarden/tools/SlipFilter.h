#pragma once

#include "DfaState.h"

#include <string>
#include <string_view>
#include <vector>

namespace NsLexaSDK::Tools {

// Tells whether a word is one slip (a letter left out, added, changed, or two neighbours swapped)
// away from a word of a list. A rare word that close to a common one is more often that word
// misspelt than itself, so accepting it would let the misspelling pass. Words are compared in
// lower case.
class CSlipFilter
{
public:
    explicit CSlipFilter(const std::vector<std::string>& words);

    // True when the word is not in the list but one slip turns it into a word of the list.
    bool IsSlipOfListedWord(const std::string& word) const;

private:
    // The state after the label, or -1.
    int Step(int state, unsigned char label) const;
    bool Accepts(int state, std::string_view rest) const;

    std::vector<DfaState> states; // the list's automaton
};

} // namespace NsLexaSDK::Tools
