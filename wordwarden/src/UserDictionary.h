#pragma once

#include "Destructible.h"
#include "IInsideDictionary.h"
#include "TrieNode.h"

namespace NsLexaSDK {

// The user's own words, read from user.src (pairs of a word and its value) into a trie.
class CUserDictionary : public CDestructible<IInsideDictionary>
{
public:
    // Tokens this long cannot be words; they are skipped instead of deepening the trie.
    static constexpr std::size_t MaxWordLength = 251;

    explicit CUserDictionary(const char* path);

    int FindWord(const char* word) const override;
    void Next(StateT<2>* state, char c) const override;
    StateT<2> Begin() const override;
    bool IsFinalState(const StateT<2>& state) const override;
    bool CheckEnding(const StateT<2>& state, const char* text, int len) const override;
    int GetTransitions(const StateT<2>& state, char* labels, int len) const override;
    void Next(const void*& state, char c) const override;
    const void* BeginVoid() const override;
    bool CheckEnding(const void* state, const char* text, int len) const override;
    int GetTransitions(const void* state, char* labels, int len) const override;

private:
    CTrieNode root;
};

} // namespace NsLexaSDK
