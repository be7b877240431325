#pragma once

#include "IDBComponent.h"
#include "StateT.h"

namespace NsLexaSDK {

// Word values and prefix walks; a value of 0 means "not a word".
class IDictionary : public IDBComponent
{
public:
    virtual int FindWord(const char* word) const = 0;
    virtual void Next(StateT<2>* state, char c) const = 0;
    virtual StateT<2> Begin() const = 0;
    virtual bool IsFinalState(const StateT<2>& state) const = 0;
    virtual bool CheckEnding(const StateT<2>& state, const char* text, int len) const = 0;
    virtual int GetTransitions(const StateT<2>& state, char* labels, int len) const = 0;
};

} // namespace NsLexaSDK
