#pragma once

#include <string>
#include <vector>

// How the text of a card's text elements becomes the words that are checked. Letters and digits are
// plain ASCII; bytes from 128 up count as neither.
namespace SpellingWords {

// The text's line breaks and tabs turned into blanks, then cut at every blank; runs of blanks give
// no empty words.
std::vector<std::string> WordsOf(const std::string& text);

// Every non-empty piece of the text between occurrences of the delimiter, in order.
std::vector<std::string> SplitWords(const std::string& text, const std::string& delimiter);

// The span from the first to the last letter or digit, without a possessive "'s" (or the code
// page's right single quotation mark followed by "s"); " " when the word holds no letter.
std::string CleanWord(const std::string& word);

// " " for ordinal numbers, e-mail addresses and web addresses, which are not checked; else the word.
std::string SkipSpecialWord(const std::string& word);

// The text with every occurrence of word as a whole word (not inside a longer word) replaced.
std::string ReplaceWholeWord(const std::string& text, const std::string& word,
                             const std::string& replacement);

} // namespace SpellingWords
