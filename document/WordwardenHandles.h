#pragma once

#include "Wordwarden.h"

#include <memory>

// Objects of the spelling library are released only through their own Destroy, never deleted here.
struct WordwardenDestroy
{
    template <class LibraryObject>
    void operator()(LibraryObject* object) const
    {
        object->Destroy();
    }
};

using WordDatabasePtr = std::unique_ptr<NsLexaSDK::IDestructible, WordwardenDestroy>;
using SpellCheckerPtr = std::unique_ptr<NsLexaSDK::ISpellCheck, WordwardenDestroy>;
using CandidatesPtr = std::unique_ptr<NsLexaSDK::ICandidates, WordwardenDestroy>;
