#pragma once

#include "CandidateGenerator.h"

#include <string>

namespace NsLexaSDK {

class CSoundexDB;
struct SoundexRule;

// Suggestions by spelling rules: a letter group written for another, found by the pattern automaton
// over the word marked "^word$".
class CRulesGenerator : public CCandidateGenerator
{
public:
    explicit CRulesGenerator(const CSoundexDB* rules);

    void Walk(GeneratorState* state) override;
    double BestPercentage() const override { return bestPercentage; }
    bool SearchesBySound() const override { return true; }

    // o's ASCII letter case carried over to n.
    static char CarryCase(char o, char n);

private:
    struct Span
    {
        int start = 0; // first replaced character of the word
        int end = 0;   // first character after the replaced ones
        const std::string* text = nullptr;
    };

    void ApplyRule(GeneratorState* state, int rule, int position) const;
    static bool SpanFor(const SoundexRule& rule, int position, int length, Span& span);
    static bool MatchRule(const GeneratorState* state, const Span& span, int position);
    static std::string Rewrite(const std::string& word, const Span& span);

    const CSoundexDB* rules;
    double bestPercentage = 0.0;
};

} // namespace NsLexaSDK
