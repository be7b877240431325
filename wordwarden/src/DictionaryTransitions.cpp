/*
 * Reads the outgoing labels of a dictionary state together with the states they lead to, without a
 * separate look-up for each label. The constructor sorts the dictionary into one or two members
 * that can be read directly, or leaves it to the slower route through its own interface; the other
 * methods only consult that result. A state holds two pointers, one for each member of a
 * composite, and a null pointer means that member has left the walk. Read merges what the live
 * members offer, while ReadLiveMember serves the case of a single live member without building
 * full states.
 */
#include "DictionaryTransitions.h"

#include "CompositeDictionary.h"
#include "DfaImage.h"
#include "FSMDictionary.h"
#include "UserDictionary.h"

#include <algorithm>
#include <cstdint>

namespace NsLexaSDK {

// The composite is tested first because its two members are then classified one by one. For a null
// dictionary both casts give null, so known stays false and the readers fall back to ReadOther and
// the null check in IsFinal.
CDictionaryTransitions::CDictionaryTransitions(const IDictionary* dictionary)
    : dictionary(dictionary)
{
    if (const auto* both = dynamic_cast<const CCompositeDictionary*>(dictionary)) {
        composite = true;
        known = true;
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i] = Classify(both->Member(i));
            // An absent member does no harm, but one present member of kind Other sends the whole
            // composite through the interface.
            known &= !members[i].dictionary || members[i].kind != Kind::Other;
        }
    } else if (const auto* single = dynamic_cast<const IInsideDictionary*>(dictionary)) {
        members[0] = Classify(single);
        known = members[0].kind != Kind::Other;
    }
}

CDictionaryTransitions::Member CDictionaryTransitions::Classify(const IInsideDictionary* dictionary)
{
    Member member;
    member.dictionary = dictionary;
    if (dynamic_cast<const CFSMDictionary*>(dictionary)) {
        member.kind = Kind::Automaton;
        member.image = static_cast<const unsigned char*>(dictionary->BeginVoid());
    } else if (dynamic_cast<const CUserDictionary*>(dictionary)) {
        member.kind = Kind::Trie;
    }
    return member;
}

// Kinds other than Automaton are read as trie nodes, so callers must have checked known first. A
// null state has no labels and gives 0.
int CDictionaryTransitions::ReadMember(const Member& member, const void* state, char* labels,
                                       const void** targets, int len)
{
    if (!state) {
        return 0;
    }
    if (member.kind == Kind::Automaton) {
        return CDfaImage::TransitionsWithTargets(member.image, state, labels, targets, len);
    }
    return static_cast<const CTrieNode*>(state)->LabelsWithChildren(labels, targets, len);
}

int CDictionaryTransitions::ReadOther(const StateT<2>& state, char* labels, StateT<2>* targets, int len) const
{
    if (!dictionary) {
        return 0;
    }
    const int count = dictionary->GetTransitions(state, labels, len);
    // Next changes the state it is given, so each label starts from a fresh copy of the original
    // state.
    for (int n = 0; n < count; ++n) {
        targets[n] = state;
        dictionary->Next(&targets[n], labels[n]);
    }
    return count;
}

bool CDictionaryTransitions::IsFinal(const StateT<2>& state) const
{
    if (!known) {
        return dictionary && dictionary->IsFinalState(state);
    }
    // A state is final as soon as one live member accepts it. A single dictionary has only its
    // first pointer examined.
    for (std::size_t i = 0; i < (composite ? members.size() : 1); ++i) {
        if (!members[i].dictionary || !state.ptr[i]) {
            continue;
        }
        const bool final = members[i].kind == Kind::Automaton
                               ? CDfaImage::IsFinal(state.ptr[i])
                               : static_cast<const CTrieNode*>(state.ptr[i])->value > 0;
        if (final) {
            return true;
        }
    }
    return false;
}

int CDictionaryTransitions::ReadLiveMember(const StateT<2>& state, char* labels, const void** targets,
                                           int len, std::size_t& member) const
{
    if (!known || !labels || !targets || len <= 0) {
        return -1;
    }
    // Equal flags mean that both members are live or neither is, and one target pointer per label
    // cannot express that. A single dictionary with a second pointer set is declined too, because
    // Read carries that pointer into each target and this form has no place for it. A result of 0
    // differs from -1: the live member was read and has no labels.
    const bool firstLive = members[0].dictionary && state.ptr[0];
    const bool secondLive = composite && members[1].dictionary && state.ptr[1];
    if (firstLive == secondLive || (!composite && state.ptr[1])) {
        return -1;
    }
    member = firstLive ? 0 : 1;
    return ReadMember(members[member], state.ptr[member], labels, targets, std::min(len, 256));
}

int CDictionaryTransitions::Read(const StateT<2>& state, char* labels, StateT<2>* targets, int len) const
{
    if (!labels || !targets || len <= 0) {
        return 0;
    }
    if (!known) {
        return ReadOther(state, labels, targets, len);
    }
    // The local buffers hold 256 entries, one for each possible byte, so a larger len must be cut
    // before ReadMember fills them.
    len = std::min(len, 256);
    if (!composite) {
        // A single dictionary walks its first pointer and leaves the second as it is.
        const void* found[256];
        const int count = ReadMember(members[0], state.ptr[0], labels, found, len);
        for (int n = 0; n < count; ++n) {
            targets[n] = StateT<2>{{found[n], state.ptr[1]}};
        }
        return count;
    }
    // As CCompositeDictionary::GetTransitions: one live member's labels as they are, else the union
    // in member order, each label once at its first place; as CCompositeDictionary::Next, each live
    // member moves its own pointer and a member without the label leaves the walk.
    const bool firstLive = members[0].dictionary && state.ptr[0];
    const bool secondLive = members[1].dictionary && state.ptr[1];
    if (firstLive != secondLive) {
        const std::size_t i = firstLive ? 0 : 1;
        const void* found[256];
        const int count = ReadMember(members[i], state.ptr[i], labels, found, len);
        for (int n = 0; n < count; ++n) {
            targets[n] = StateT<2>{};
            targets[n].ptr[i] = found[n];
        }
        return count;
    }
    if (!firstLive) {
        return 0;
    }
    char own[2][256];
    const void* found[2][256];
    int counts[2];
    // Both members are read in full whatever len is, since a label written for one member needs
    // the target of the other, which may stand late in its list.
    for (std::size_t i = 0; i < 2; ++i) {
        counts[i] = ReadMember(members[i], state.ptr[i], own[i], found[i], 256);
    }
    if (counts[0] == 0 || counts[1] == 0) {
        // Only one member goes on: its labels, each once, and the other member leaves the walk.
        const std::size_t i = counts[0] == 0 ? 1 : 0;
        // One bit for each byte value, spread over four 64-bit words: label 97 is bit 33 of word
        // 1.
        std::uint64_t listed[4] = {};
        int written = 0;
        for (int n = 0; n < counts[i] && written < len; ++n) {
            const auto label = static_cast<unsigned char>(own[i][n]);
            std::uint64_t& bits = listed[label / 64];
            const std::uint64_t bit = std::uint64_t(1) << (label % 64);
            if (!(bits & bit)) {
                bits |= bit;
                labels[written] = own[i][n];
                targets[written] = StateT<2>{};
                targets[written].ptr[i] = found[i][n];
                ++written;
            }
        }
        return written;
    }
    // A label that a member does not list keeps a null target here, which is how that member
    // leaves the walk in the merged state.
    const void* byLabel[2][256] = {};
    for (std::size_t i = 0; i < 2; ++i) {
        for (int n = counts[i] - 1; n >= 0; --n) {
            // A label listed twice by one member leads where Next's first match leads.
            byLabel[i][static_cast<unsigned char>(own[i][n])] = found[i][n];
        }
    }
    bool listed[256] = {};
    int written = 0;
    // If the first member lists a, c and the second lists b, a, the result is a, c, b: a carries
    // both pointers, c only the first and b only the second.
    for (std::size_t i = 0; i < 2 && written < len; ++i) {
        for (int n = 0; n < counts[i] && written < len; ++n) {
            const auto label = static_cast<unsigned char>(own[i][n]);
            if (!listed[label]) {
                listed[label] = true;
                labels[written] = own[i][n];
                targets[written] = StateT<2>{{byLabel[0][label], byLabel[1][label]}};
                ++written;
            }
        }
    }
    return written;
}

} // namespace NsLexaSDK
