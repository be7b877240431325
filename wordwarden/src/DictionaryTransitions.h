#pragma once

#include "StateT.h"

#include <array>

namespace NsLexaSDK {

class CTrieNode;
class IDictionary;
class IInsideDictionary;

// The labels that leave a dictionary state together with the state each one leads to, read in one
// pass over the state: the labels are those of the dictionary's GetTransitions, in its order, and
// each target is the state that Next gives for that label. The typing-error search reads them once
// a position instead of looking every label up again through Next. The main dictionary's automaton
// and the user dictionary's trie are read directly; any other dictionary through GetTransitions and
// Next.
class CDictionaryTransitions
{
public:
    CDictionaryTransitions() = default;
    explicit CDictionaryTransitions(const IDictionary* dictionary);

    const IDictionary* Dictionary() const { return dictionary; }
    // IsFinalState of the dictionary, read directly where the members are known.
    bool IsFinal(const StateT<2>& state) const;
    // Writes up to len labels and their targets; returns how many.
    int Read(const StateT<2>& state, char* labels, StateT<2>* targets, int len) const;
    // The same when only one member of the state is live and is read directly: the labels and that
    // member's targets (the other member stays null), and which member it is. -1 otherwise: then
    // Read is the way.
    int ReadLiveMember(const StateT<2>& state, char* labels, const void** targets, int len,
                       std::size_t& member) const;

private:
    enum class Kind
    {
        Other,     // GetTransitions and Next of the interface
        Automaton, // CFSMDictionary: the states of its image
        Trie,      // CUserDictionary: the nodes of its trie
    };
    struct Member
    {
        const IInsideDictionary* dictionary = nullptr;
        Kind kind = Kind::Other;
        const unsigned char* image = nullptr; // the automaton's state area (its start state)
    };

    static Member Classify(const IInsideDictionary* dictionary);
    static int ReadMember(const Member& member, const void* state, char* labels, const void** targets,
                          int len);
    int ReadOther(const StateT<2>& state, char* labels, StateT<2>* targets, int len) const;

    const IDictionary* dictionary = nullptr;
    // A composite's members in its order, or the one single dictionary as the first member.
    std::array<Member, 2> members{};
    bool composite = false;
    bool known = false; // members describe the dictionary; otherwise it is read as Other
};

} // namespace NsLexaSDK
