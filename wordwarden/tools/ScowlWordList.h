#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace NsLexaSDK::Tools {

// American English words from the SCOWL lists of one folder, up to a size level, each valued by its
// level so that commoner words have higher values. Every word also stands capitalised and in
// capitals: the dictionary is case-sensitive and suggestions are asked for the word as typed, so a
// misspelt title ("Mangaer") or heading ("MANGAER") finds its own form ("Manager", "MANAGER")
// rather than only the lower-case one.
class CScowlWordList
{
public:
    // The list categories read, in the folder as "<category>.<level>".
    static const std::vector<std::string> Categories;

    void Read(const std::string& folder, int maxLevel);
    // The value of a word of a level: 100 - level, so level 10 gives 90 and level 60 gives 40.
    static std::int32_t ValueOfLevel(int level) { return 100 - level; }
    // UTF-8 to Windows-1252 for the Latin-1 letters the lists use; false for anything else.
    static bool ToCodePage(const std::string& utf8, std::string& text);

    // The capitalised form of a word in lower case, and the form in capitals of every word, each
    // valued as the word; a form that is also a list word of its own takes the higher value.
    void AddCaseForms();

    // Words in ascending byte order with their values.
    const std::map<std::string, std::int32_t>& Words() const { return words; }

private:
    std::map<std::string, std::int32_t> words;
};

} // namespace NsLexaSDK::Tools
