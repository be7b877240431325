#pragma once

#include "Destructible.h"
#include "IDictionary.h"

namespace NsLexaSDK {

// A single dictionary, walked through one opaque state pointer, so that a composite can drive it.
class IInsideDictionary : public IDictionary
{
public:
    using IDictionary::CheckEnding;
    using IDictionary::GetTransitions;
    using IDictionary::Next;

    virtual void Next(const void*& state, char c) const = 0;
    virtual const void* BeginVoid() const = 0;
    virtual bool CheckEnding(const void* state, const char* text, int len) const = 0;
    virtual int GetTransitions(const void* state, char* labels, int len) const = 0;
};

// The base of the single dictionaries, exported with the main dictionary; declared here so that no
// part of the library makes a hidden copy of it.
extern template class WW_API CDestructible<IInsideDictionary>;

} // namespace NsLexaSDK
