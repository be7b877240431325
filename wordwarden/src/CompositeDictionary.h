#pragma once

#include "Destructible.h"
#include "IInsideDictionary.h"

#include <array>

namespace NsLexaSDK {

// The main and the user dictionary driven in step: a word is known when either member knows it.
// The members belong to the database; a missing user dictionary is simply left out.
class CCompositeDictionary : public CDestructible<IDictionary>
{
public:
    CCompositeDictionary(const IInsideDictionary* main, const IInsideDictionary* user);

    int FindWord(const char* word) const override;
    void Next(StateT<2>* state, char c) const override;
    StateT<2> Begin() const override;
    bool IsFinalState(const StateT<2>& state) const override;
    bool CheckEnding(const StateT<2>& state, const char* text, int len) const override;
    int GetTransitions(const StateT<2>& state, char* labels, int len) const override;

    // Member i (0 the main dictionary, 1 the user dictionary); null when it is missing.
    const IInsideDictionary* Member(std::size_t i) const { return i < members.size() ? members[i] : nullptr; }

private:
    std::array<const IInsideDictionary*, 2> members;
    StateT<2> start;
};

} // namespace NsLexaSDK
