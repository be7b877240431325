#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace NsLexaSDK::Tools {

// Compiles a readable set of spelling rules into the pattern automaton (soundex.bin) and the rule
// records (soundex2.bin). A rule line is "pattern replacement weight": the pattern in lower case,
// "^" and "$" anchor it to the start and end of the word, and brackets mark the replaced part when it
// is not the whole pattern ("[c]e s 85" spells "ce" as "se"); "-" is the empty replacement. Several
// rules on one pattern become a group. "#" starts a comment.
//
// A line "%twice shortest longest weight" stands for a family of rules: every group of shortest to
// longest letters that holds a vowel, written twice, stands for the group written once
// ("propro" for "pro").
class CRuleSetCompiler
{
public:
    struct Rule
    {
        unsigned char start = 0;
        unsigned char end = 0;
        unsigned char weight = 0;
        std::string replacement;
    };

    // Throws std::invalid_argument naming the line of a malformed rule.
    void Read(std::istream& in);
    void Write(const std::string& patternsPath, const std::string& recordsPath) const;

    // The rules of each pattern (anchors kept, brackets removed).
    const std::map<std::string, std::vector<Rule>>& Patterns() const { return patterns; }

private:
    static constexpr int MaxTwiceGroup = 3;

    void AddLine(const std::string& line, int number);
    void AddFamily(const std::string& line, int number);

    std::map<std::string, std::vector<Rule>> patterns;
};

} // namespace NsLexaSDK::Tools
