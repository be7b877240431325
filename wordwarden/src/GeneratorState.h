#pragma once

#include "DictionaryTransitions.h"
#include "StateT.h"

#include <string>

namespace NsLexaSDK {

class CCandidateGenerator;
class CCandidates;
class IDictionary;

// The state of one suggestion search, changed in place and restored after each branch.
struct GeneratorState
{
    double minimumWeight = 0.0;
    int position = 0;
    int editsLeft = 0;
    double weight = 100.0;
    StateT<2> dictionaryState;
    CCandidates* candidates = nullptr;
    std::string word;
    const IDictionary* dictionary = nullptr;
    CCandidateGenerator* topGenerator = nullptr;
    // Deeper searches left before the search stops going deeper.
    long descentsLeft = 0;
    // The best percentage of one more edit of the top generator.
    double bestPercentage = 100.0;
    // Reads the labels that leave a state of the dictionary with their targets.
    CDictionaryTransitions transitions;
};

} // namespace NsLexaSDK
