#pragma once

namespace NsLexaSDK {

class ICandidateGenerator;
class IDictionary;

// What the checker asks of one suggestion search.
struct GenerateParams
{
    double minimumWeight = 0.0;
    int maximumEdits = 0;
    const char* word = nullptr;
    const IDictionary* dictionary = nullptr;
    ICandidateGenerator* generator = nullptr; // the checker's top generator; recursion goes through it
};

} // namespace NsLexaSDK
