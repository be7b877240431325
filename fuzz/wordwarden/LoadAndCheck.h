#pragma once

#include "Wordwarden.h"

#include <initializer_list>
#include <string>

// Loads the database of a folder and checks each word with a checker of its own, as the program
// does; a refused database or check ends in the library's own exception, and nothing is left over.
inline void LoadAndCheck(const std::string& folder, std::initializer_list<const char*> words)
{
    using namespace NsLexaSDK;
    IDestructible* db = nullptr;
    try {
        db = LoadWordwardenDB(folder.c_str());
        for (const char* word : words) {
            ISpellCheck* checker = CreateWordwarden(db, 0);
            ICandidates* list = nullptr;
            checker->Check(word, &list);
            list->Destroy();
            checker->Destroy();
        }
    } catch (const CLexaBaseException&) {}
    if (db) {
        db->Destroy();
    }
}
