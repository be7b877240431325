/*
 * Loads a list of words with values into a trie and answers word lookups and step-by-step walks
 * over it. A walk state is a pointer to a trie node, null once no word continues that way, and is
 * valid only while the dictionary lives. The StateT overloads pass their first pointer on to the
 * overloads for bare pointers.
 */
#include "UserDictionary.h"

#include "LexaFileException.h"
#include "MessageText.h"
#include "ThrowSite.h"

#include <fstream>
#include <string>

namespace NsLexaSDK {

namespace {

const CTrieNode* Node(const void* state)
{
    return static_cast<const CTrieNode*>(state);
}

} // namespace

CUserDictionary::CUserDictionary(const char* path)
{
    const std::string file = path ? path : "";
    std::ifstream in(file);
    if (!in) {
        throw CLexaFileException(MsgFileOpen, file.c_str(), -1, Module::Dictionary, 19, 0);
    }
    // Set after the open check: a read error now throws instead of looking like the end of the
    // file.
    in.exceptions(std::ios::badbit);
    std::string word;
    while (in >> word) {
        int value = 0;
        // A word must be followed by a number, so "alpha 5 beta x" throws at beta.
        if (!(in >> value)) {
            throw CLexaFileException("Invalid frequency for word %s", word.c_str(), file.c_str(), -1,
                                     Module::Dictionary, 35, 0);
        }
        // The value has been read by now, so skipping keeps the pairs in step. A word of 251 bytes
        // is still taken.
        if (word.size() > MaxWordLength) {
            continue;
        }
        CTrieNode* node = &root;
        for (const char c : word) {
            node = &node->ChildOrNew(static_cast<unsigned char>(c));
        }
        // A repeated word keeps its last value. With a value of 0 or less the path exists but does
        // not count as a word.
        node->value = value;
    }
}

int CUserDictionary::FindWord(const char* word) const
{
    if (!word) {
        return 0;
    }
    const CTrieNode* node = &root;
    for (const char* p = word; *p && node; ++p) {
        node = node->Child(static_cast<unsigned char>(*p));
    }
    // An empty text ends at the root, whose value stays 0 because the reader never yields an empty
    // word.
    return node ? node->value : 0;
}

void CUserDictionary::Next(StateT<2>* state, char c) const
{
    if (state) {
        Next(state->ptr[0], c);
    }
}

StateT<2> CUserDictionary::Begin() const
{
    return {{&root, nullptr}};
}

bool CUserDictionary::IsFinalState(const StateT<2>& state) const
{
    return state.ptr[0] && Node(state.ptr[0])->value > 0;
}

bool CUserDictionary::CheckEnding(const StateT<2>& state, const char* text, int len) const
{
    return CheckEnding(state.ptr[0], text, len);
}

int CUserDictionary::GetTransitions(const StateT<2>& state, char* labels, int len) const
{
    return GetTransitions(state.ptr[0], labels, len);
}

void CUserDictionary::Next(const void*& state, char c) const
{
    if (state) {
        state = Node(state)->Child(static_cast<unsigned char>(c));
    }
}

const void* CUserDictionary::BeginVoid() const
{
    return &root;
}

bool CUserDictionary::CheckEnding(const void* state, const char* text, int len) const
{
    const CTrieNode* node = Node(state);
    // With len 0 the state itself is tested; a null text with a positive len gives false. The
    // caller's state does not move.
    for (int n = 0; n < len && node; ++n) {
        node = text ? node->Child(static_cast<unsigned char>(text[n])) : nullptr;
    }
    return node && node->value > 0;
}

int CUserDictionary::GetTransitions(const void* state, char* labels, int len) const
{
    return state ? Node(state)->Labels(labels, len) : 0;
}

} // namespace NsLexaSDK
