/*
 * Checks the text functions around the spelling checker with tables of input and expected output.
 * A text is first cut into words, each word is cleaned and then either kept or turned into a
 * single blank, and a correction is put back with ReplaceWholeWord.
 */
#include "document/SpellingWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SpellingWords;

namespace {

TEST(SpellingWords, WordsAreCutAtBlanksLineBreaksAndTabs)
{
    EXPECT_EQ(WordsOf("Our  new\r\nshop\tis\ropen\nnow "),
              (std::vector<std::string>{"Our", "new", "shop", "is", "open", "now"}));
    EXPECT_TRUE(WordsOf(" \r\n\t").empty());
    // The four dashes between b and c leave no empty word, just as the double blank above leaves
    // none.
    EXPECT_EQ(SplitWords("a--b----c", "--"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SpellingWords, PreparingAWordForTheChecker)
{
    struct Case
    {
        std::string typed;
        std::string checked; // " " is not checked
    };
    const std::string longWord(300, 'x');
    const Case cases[] = {
        {"John's,", "John"},
        {"JOHN\x92S", "JOHN"},
        {"(Manager)", "Manager"},
        {"caf\xe9", "caf"},
        {"\xe9t\xe9", "t"},
        {"555-1234", " "},
        {"--", " "},
        {"12th", " "},
        {"1st", " "},
        {"th", " "},
        {"north", "north"},
        {"john@example.com", " "},
        {"jo@ex.co.uk", " "},
        {"jo@ex.co.ukx", "jo@ex.co.ukx"},
        {"jo@ex.com.au", "jo@ex.com.au"},
        {"a@b.com", " "},
        {"@bc.com", "bc.com"},
        {"j.o@example.com", "j.o@example.com"},
        {"HTTP://X.ORG", " "},
        {"www.shop.co.uk", " "},
        {"https://shop.info", " "},
        {"www.shop.de", "www.shop.de"},
        {"shop.com", "shop.com"},
        {longWord, longWord},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkipSpecialWord(CleanWord(c.typed)), c.checked) << c.typed;
}

TEST(SpellingWords, ReplacingChangesWholeWordsOnly)
{
    struct Case
    {
        std::string text;
        std::string word;
        std::string replacement;
        std::string result;
    };
    // A digit belongs to a word, so teh1 stays, while a comma, full stop or apostrophe ends one. A
    // replacement longer than the word must not upset the next match: both words in "ab ab" become
    // abab.
    const Case cases[] = {
        {"teh cat tehran", "teh", "the", "the cat tehran"},
        {"teh, teh teh.", "teh", "the", "the, the the."},
        {"ab ab", "ab", "abab", "abab abab"},
        {"xteh tehx teh1", "teh", "the", "xteh tehx teh1"},
        {"Mangaer's desk", "Mangaer", "Manager", "Manager's desk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceWholeWord(c.text, c.word, c.replacement), c.result) << c.text;
}

} // namespace
