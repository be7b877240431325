/*
 * Declares a dictionary that answers whole-word lookups and letter-by-letter walks from one
 * automaton image it owns. A walk can be carried in a StateT pair or in a single opaque pointer.
 */
#pragma once

#include "Destructible.h"
#include "IInsideDictionary.h"

#include <memory>

namespace NsLexaSDK {

class CDfaImage;

// The main word list: a compiled automaton walked in its stored form.
class WW_API CFSMDictionary : public CDestructible<IInsideDictionary>
{
public:
    explicit CFSMDictionary(const char* path);
    // Needs its definition where CDfaImage is complete, because unique_ptr cannot delete a type
    // that is only forward declared.
    ~CFSMDictionary() override;
    // The image has a single owner, so a dictionary is passed by pointer or reference.
    CFSMDictionary(const CFSMDictionary&) = delete;
    CFSMDictionary& operator=(const CFSMDictionary&) = delete;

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
    std::unique_ptr<CDfaImage> image;
};

} // namespace NsLexaSDK
