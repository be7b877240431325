/*
 * Runs two dictionaries as one automaton by holding a pair of state pointers, slot i always
 * belonging to member i. Begin hands out a copy of the pair built once in the constructor, Next
 * advances both slots by the same character, and the const queries combine the answers of the
 * members. A null member gets a null slot.
 */
#include "CompositeDictionary.h"

#include <algorithm>

namespace NsLexaSDK {

CCompositeDictionary::CCompositeDictionary(const IInsideDictionary* main, const IInsideDictionary* user)
    : members{main, user}
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        start.ptr[i] = members[i] ? members[i]->BeginVoid() : nullptr;
    }
}

int CCompositeDictionary::FindWord(const char* word) const
{
    int best = 0;
    for (const IInsideDictionary* member : members) {
        if (member) {
            // The larger result wins, so a member that returns 0 cannot hide a hit of the other: 0
            // and 7 give 7.
            best = std::max(best, member->FindWord(word));
        }
    }
    return best;
}

void CCompositeDictionary::Next(StateT<2>* state, char c) const
{
    if (!state) {
        return;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A null slot is skipped here and so stays null for the rest of the walk, while the other
        // member goes on.
        if (members[i] && state->ptr[i]) {
            members[i]->Next(state->ptr[i], c);
        }
    }
}

StateT<2> CCompositeDictionary::Begin() const
{
    return start;
}

bool CCompositeDictionary::IsFinalState(const StateT<2>& state) const
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] && state.ptr[i] && members[i]->IsFinalState(StateT<2>{{state.ptr[i], nullptr}})) {
            return true;
        }
    }
    return false;
}

bool CCompositeDictionary::CheckEnding(const StateT<2>& state, const char* text, int len) const
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] && members[i]->CheckEnding(state.ptr[i], text, len)) {
            return true;
        }
    }
    return false;
}

int CCompositeDictionary::GetTransitions(const StateT<2>& state, char* labels, int len) const
{
    if (!labels || len <= 0) {
        return 0;
    }
    const bool firstLive = members[0] && state.ptr[0];
    const bool secondLive = members[1] && state.ptr[1];
    if (firstLive != secondLive) {
        // One member alone: its labels as they are.
        const std::size_t i = firstLive ? 0 : 1;
        return members[i]->GetTransitions(state.ptr[i], labels, len);
    }
    // Both members are live or neither is. A label found in both is written once: "ab" and "bc"
    // give "abc". With neither live the loop skips both and 0 is returned.
    bool listed[256] = {};
    int written = 0;
    for (std::size_t i = 0; i < members.size() && written < len; ++i) {
        if (!members[i] || !state.ptr[i]) {
            continue;
        }
        char own[256];
        const int count = members[i]->GetTransitions(state.ptr[i], own, 256);
        for (int n = 0; n < count && written < len; ++n) {
            const auto label = static_cast<unsigned char>(own[n]);
            if (!listed[label]) {
                listed[label] = true;
                labels[written++] = own[n];
            }
        }
    }
    return written;
}

} // namespace NsLexaSDK
