#pragma once

// One word checked the way the card designer checks it, through the public interface only: a
// checker of its own, the word in lower case, capitalised and as typed, and, when all three are
// unknown, the list of the last check read whole (the suggestion dialog keeps the first 15).
// Shared by the measuring tool, the benchmarks and the client tests.

#include "Wordwarden.h"

#include <string>
#include <vector>

namespace NsLexaSDK::Tools {

inline std::string LowerCase(std::string word)
{
    for (char& c : word) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}

inline std::string Capitalised(std::string word)
{
    word = LowerCase(word);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

struct RequestAnswer
{
    bool known = false;                   // one of the three forms is a word (or the word is ignored)
    std::vector<std::string> suggestions; // the whole list of an unknown word, best first
};

inline RequestAnswer RequestAsTheProgramDoes(IDestructible* db, const std::string& word)
{
    RequestAnswer answer;
    ISpellCheck* checker = CreateWordwarden(db, 0);
    ICandidates* list = nullptr;
    try {
        for (const std::string& form : {LowerCase(word), Capitalised(word)}) {
            const int result = checker->Check(form.c_str(), &list);
            if (list) {
                list->Destroy();
                list = nullptr;
            }
            if (result == CHECK_KNOWN) {
                answer.known = true;
                break;
            }
        }
        if (!answer.known) {
            const int result = checker->Check(word.c_str(), &list);
            answer.known = result == CHECK_KNOWN || result == CHECK_IGNORED;
            for (int n = 0; list && !answer.known && n < list->Count(); ++n) {
                answer.suggestions.emplace_back(list->Get(static_cast<unsigned>(n), nullptr));
            }
            if (list) {
                list->Destroy();
            }
        }
    } catch (...) {
        checker->Destroy();
        throw;
    }
    checker->Destroy();
    return answer;
}

} // namespace NsLexaSDK::Tools
