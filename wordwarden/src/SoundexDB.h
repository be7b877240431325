#pragma once

#include "DfaImage.h"
#include "IDBComponent.h"
#include "SoundexRule.h"

#include <string>
#include <vector>

namespace NsLexaSDK {

// The spelling rules: the automaton of their patterns (soundex.bin) and their records (soundex2.bin).
class CSoundexDB : public IDBComponent, public CDfaImage
{
public:
    CSoundexDB(const char* rulesPath, const char* patternsPath);

    const std::vector<SoundexRule>& Rules() const { return rules; }
    // The length of the longest pattern that names a rule.
    int LongestRulePattern() const { return longestPattern; }

private:
    void ReadRules(const std::string& path);
    // Refuses groups that name missing rules or lead back to themselves, and rules whose span does
    // not lie inside every pattern that names them.
    void Validate(const std::string& rulesPath, const std::string& patternsPath);
    bool GroupsAreSound() const;
    bool SpansFit(int rule, int patternLength, bool anchoredStart, bool anchoredEnd, int depth) const;

    std::vector<SoundexRule> rules;
    int longestPattern = 0;
};

} // namespace NsLexaSDK
