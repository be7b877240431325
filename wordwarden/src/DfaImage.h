#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>

namespace NsLexaSDK {

// A compiled automaton ("CDFA" image) held exactly as stored and walked in place. A state handle
// points at the state's flags byte inside the image; null means no state.
class CDfaImage
{
public:
    enum Flags : unsigned char
    {
        ListForm = 0x01,
        Final = 0x02,
        NoAddends = 0x04,
    };

    CDfaImage() = default;
    virtual ~CDfaImage();
    CDfaImage(const CDfaImage&) = delete;
    CDfaImage& operator=(const CDfaImage&) = delete;

    bool LoadFromFile(const char* path);
    // Refuses an image whose reachable states, entries or targets do not lie inside it.
    bool Load(std::istream& in);

    // The number of a whole word (addends on its path plus the final value), 0 when absent. The walk
    // stops at the end of the word or at a character of terminators.
    int Lookup(const char* word, const char* terminators) const;
    // Follows ch (0 closes the walk) and adds its addend to sum.
    void Step(const void*& state, char ch, int& sum) const;
    int GetTransitions(const void* state, char* labels, int len) const;
    // Follows one character (not 0); null when there is no transition for it. Step without the sum.
    const void* Next(const void* state, char ch) const;
    // Follows len characters of text (a 0 among them closes the walk, as in Step); the state
    // reached, or null when the walk left the automaton.
    const void* Walk(const void* state, const char* text, int len) const;
    // GetTransitions' labels in its order, each with the state that Step takes it to, for a state
    // of the image whose state area starts at base (its start state). A label that a list state
    // holds twice leads where Step leads, to the target of its first entry.
    static int TransitionsWithTargets(const unsigned char* base, const void* state, char* labels,
                                      const void** targets, int len);

    const void* StartState() const { return size > 0 ? data : nullptr; }
    static bool IsFinal(const void* state);
    static int FinalValue(const void* state);
    std::int32_t Size() const { return size; }

private:
    struct Transition
    {
        std::int32_t target = -1;
        std::int32_t addend = 0;
    };

    Transition Find(const unsigned char* state, unsigned char c) const;
    bool Validate() const;
    bool ValidateInOrder() const;
    bool ValidateReachable() const;
    // The bytes of the state at an offset inside the image, 0 when its header, its labels or its
    // entries do not fit.
    std::size_t StateBytes(std::size_t offset) const;
    // Calls visit(target) for each target of the state, in entry order, while it returns true;
    // false when a target lies outside the image or visit refused it.
    template <class Visit>
    bool ForEachTarget(std::size_t offset, Visit visit) const;
    void Free();

    unsigned char* data = nullptr;
    std::int32_t size = 0;
    bool borrowed = false;
};

} // namespace NsLexaSDK
