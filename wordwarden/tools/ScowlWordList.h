#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace NsLexaSDK::Tools {

// English words from the SCOWL lists of one folder, each valued by its size level so that commoner
// words have higher values.
//
// Up to the main level every list is taken whole: the American spellings and, a little lower
// valued so that the American spelling ranks first where both fit, the British, Canadian and
// Australian ones. From the levels above it, up to the wide level, the rarer words, names and
// abbreviations are taken as far as they cannot pass for a slip of a word already taken (see
// CSlipFilter): a word reached by the program's lower-case and capitalised checks ("calender",
// "Agee") is left out when one slip turns it into a known word; one with a capital after its
// first letter ("McAlister") can only be typed as written and is taken. A rare word in lower case
// that sounds like a common word and is spelt close to it ("costmary", "imposable") is left out
// too (see CSoundFilter). Words of the project's own
// list (the abbreviations and names of business cards the lists lack) come on top.
//
// Every word also stands capitalised and in capitals: the dictionary is case-sensitive and
// suggestions are asked for the word as typed, so a misspelt title ("Mangaer") or heading
// ("MANGAER") finds its own form ("Manager", "MANAGER") rather than only the lower-case one.
class CScowlWordList
{
public:
    struct Levels
    {
        int main = 60;   // every list up to this level
        int wide = 70;   // the levels above, as far as the slip and sound filters allow
        int common = 35; // the common words that rare ones must not sound like
    };

    // The spelling categories, in the folder as "<spelling>-<kind>.<level>".
    static const std::vector<std::string> AmericanSpellings;
    static const std::vector<std::string> VariantSpellings;
    static const std::vector<std::string> Kinds;

    // Words never taken from any list, whatever their level (one a line as written, "#" starting a
    // comment).
    void LeaveOut(std::istream& words);
    // The lists of the levels; throws when the folder holds none.
    void Read(const std::string& folder, const Levels& levels);
    // Words of a list of one's own, in the same form as LeaveOut's, valued OwnValue.
    void AddOwn(std::istream& words);
    static constexpr std::int32_t OwnValue = 50;
    // The value of a word of a level: 100 - level, so level 10 gives 90 and level 60 gives 40; a
    // variant spelling gets VariantPenalty less. Every value stays above 0.
    static std::int32_t ValueOfLevel(int level, bool variant);
    static constexpr std::int32_t VariantPenalty = 5;
    // UTF-8 to Windows-1252 for the Latin-1 letters the lists use; false for anything else.
    static bool ToCodePage(const std::string& utf8, std::string& text);
    // Whether the program's lower-case and capitalised checks reach the word: it has no capital
    // after its first character.
    static bool IsReachedInLowerCase(const std::string& word);

    // The capitalised form of a word in lower case, and the form in capitals of every word, each
    // valued as the word; a form that is also a list word of its own takes the higher value.
    void AddCaseForms();

    // Words in ascending byte order with their values.
    const std::map<std::string, std::int32_t>& Words() const { return words; }

private:
    // Calls take(word, level) for each word of the existing lists of a category in a level range.
    template <class Take>
    bool ReadLists(const std::string& folder, const std::string& category, int from, int to, Take take) const;
    void Put(const std::string& word, std::int32_t value);
    static std::vector<std::string> WordLines(std::istream& in);

    std::map<std::string, std::int32_t> words;
    std::set<std::string> leftOut;
};

} // namespace NsLexaSDK::Tools
