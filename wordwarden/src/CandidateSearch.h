#pragma once

#include "Candidates.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace NsLexaSDK {

class CCandidateGenerator;
class IDictionary;

// The suggestion search of one check, made when a handed-out list is first read and then kept:
// the program checks a word in several forms and reads only the last list, and a form checked
// twice shares one search. It holds what the search needs (its own share of the checker's
// generator, which reads only the database), so a list stays readable after its checker is gone;
// the database must outlive it, as it outlives every list.
class CCandidateSearch
{
public:
    struct Request
    {
        std::string word;
        double minimumWeight = 0.0;
        int maximumEdits = 0;
        const IDictionary* dictionary = nullptr;
        std::shared_ptr<CCandidateGenerator> generator;
    };

    // The list starts from seed (the word itself when it is known).
    CCandidateSearch(Request request, CCandidates seed);

    // The ranked entries, searched on the first call.
    const std::vector<CCandidates::CandidateEntry>& Entries();

private:
    Request request;
    CCandidates list;
    std::once_flag searched;
};

} // namespace NsLexaSDK
