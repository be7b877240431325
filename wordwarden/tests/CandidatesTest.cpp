/*
 * Tests the candidate list of the spell checker: how repeated words merge, how candidates rank and
 * how the list is read back. A small map stands in for the dictionary and supplies the word values
 * that settle close weights. Ranked is the shared path from a filled list to its final order.
 */
#include "Candidates.h"

#include "IDictionary.h"
#include "LexaSTLException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace NsLexaSDK;

namespace {

// A dictionary that knows only word values.
class ValueDictionary : public IDictionary
{
public:
    // Words missing from the map have the value 0. The walking methods below are stubs that lead
    // nowhere, so a test can rely on FindWord alone.
    explicit ValueDictionary(std::map<std::string, int> values)
        : values(std::move(values))
    {}
    int FindWord(const char* word) const override
    {
        const auto found = values.find(word);
        return found == values.end() ? 0 : found->second;
    }
    void Next(StateT<2>*, char) const override {}
    StateT<2> Begin() const override { return {}; }
    bool IsFinalState(const StateT<2>&) const override { return false; }
    bool CheckEnding(const StateT<2>&, const char*, int) const override { return false; }
    int GetTransitions(const StateT<2>&, char*, int) const override { return 0; }

private:
    std::map<std::string, int> values;
};

// Next reports the entry at the cursor and returns the cursor of the following one, null after the
// last. The weight is not wanted here, so its pointer is null.
std::vector<std::string> Ranked(CCandidates& list)
{
    list.Rank();
    std::vector<std::string> words;
    for (const void* cursor = list.First(); cursor;) {
        const char* word = nullptr;
        cursor = list.Next(cursor, &word, nullptr);
        words.emplace_back(word);
    }
    return words;
}

} // namespace

TEST(CandidatesTest, KeepsTheHigherWeightOfARepeatedWord)
{
    const ValueDictionary dictionary({});
    // Both orders are tried, so neither keeping the first weight nor keeping the last one would
    // pass.
    for (const auto& weights : {std::pair{40.0, 60.0}, std::pair{60.0, 40.0}}) {
        CCandidates list(&dictionary);
        list.Add("word", weights.first);
        list.Add("word", weights.second);
        ASSERT_EQ(1, list.Count());
        char weight = 0;
        EXPECT_STREQ("word", list.Get(0, &weight));
        EXPECT_EQ(60, weight);
    }
}

TEST(CandidatesTest, Ranking)
{
    // "common" outvalues "rare", and "polish" outvalues "Polish"; the other words in the cases
    // have value 0 and fall through to the byte order.
    const ValueDictionary dictionary({{"common", 9}, {"rare", 2}, {"polish", 5}, {"Polish", 3}});
    // A gap of 0.005 counts as a tie, which value 9 wins against 2, but a gap of 0.02 lets the
    // weight decide. Byte \xE9 is 233 and follows 'z' at 122; as a signed char it would be
    // negative and come first. Of "absorb" 80, "Absorb" 72 and "ABSORB" 60 only the first stays,
    // though 72 would have ranked above "absorbs" at 70. \xE9 and \xC9 are not treated as one
    // letter in two cases, so both of those words stay.
    const struct
    {
        const char* name;
        std::vector<std::pair<std::string, double>> added;
        std::vector<std::string> ranked;
    } cases[] = {
        {"weights within the band rank by value", {{"rare", 50.005}, {"common", 50.0}}, {"common", "rare"}},
        {"in either order", {{"common", 50.0}, {"rare", 50.005}}, {"common", "rare"}},
        {"weights outside the band rank by weight", {{"common", 50.0}, {"rare", 50.02}}, {"rare", "common"}},
        {"equal values rank by bytes", {{"b", 50.0}, {"ab", 50.0}, {"a", 50.0}}, {"a", "ab", "b"}},
        {"bytes compare unsigned", {{"\xE9", 50.0}, {"z", 50.0}}, {"z", "\xE9"}},
        // A word in two cases is offered once, in the case that ranks best.
        {"lower case first",
         {{"Absorb", 72.0}, {"absorb", 80.0}, {"ABSORB", 60.0}, {"absorbs", 70.0}},
         {"absorb", "absorbs"}},
        {"capitalised first", {{"absorb", 72.0}, {"Absorb", 80.0}, {"absorbs", 75.0}}, {"Absorb", "absorbs"}},
        {"a tie goes by value", {{"Polish", 70.0}, {"polish", 70.0}}, {"polish"}},
        {"other bytes are no case", {{"caf\xE9", 70.0}, {"CAF\xC9", 60.0}}, {"caf\xE9", "CAF\xC9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCandidates list(&dictionary);
        for (const auto& [word, weight] : c.added) {
            list.Add(word.c_str(), weight);
        }
        EXPECT_EQ(c.ranked, Ranked(list));
    }
}

TEST(CandidatesTest, ChainsOfCloseWeightsSortWithinTheList)
{
    // Steps of 0.006 make the band comparison intransitive across the chain.
    const ValueDictionary dictionary({});
    // An intransitive comparison breaks what std::sort requires and could make it run outside the
    // list.
    CCandidates list(&dictionary);
    std::vector<std::string> added;
    for (int n = 0; n < 2000; ++n) {
        // 7919 and 31 share no factor with 2000, so each product runs through all remainders once:
        // 2000 different words with 2000 different weights, both in scattered order. For n = 1
        // that is "w1919" at 50.186.
        added.push_back("w" + std::to_string((n * 7919) % 2000));
        list.Add(added.back().c_str(), 50.0 + 0.006 * ((n * 31) % 2000));
    }
    std::vector<std::string> ranked = Ranked(list);
    // Both lists are sorted before comparing, so the test asks that no word is lost or doubled and
    // leaves the ranked order open.
    std::sort(ranked.begin(), ranked.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, ranked);
}

TEST(CandidatesTest, ReadingTheList)
{
    const ValueDictionary dictionary({});
    CCandidates empty(&dictionary);
    EXPECT_EQ(0, empty.Count());
    EXPECT_EQ(nullptr, empty.First());

    CCandidates list(&dictionary);
    // Weights come back as a char: 99.9 is cut to 99, 300 is held at 127 and -3 is raised to 0.
    // Sort puts the highest weight first.
    list.Add("high", 99.9);
    list.Add("over", 300.0);
    list.Add("low", -3.0);
    list.Sort();
    const char* word = nullptr;
    char weight = 0;
    const void* cursor = list.First();
    cursor = list.Next(cursor, &word, &weight);
    EXPECT_STREQ("over", word);
    EXPECT_EQ(127, weight);
    cursor = list.Next(cursor, &word, &weight);
    EXPECT_STREQ("high", word);
    EXPECT_EQ(99, weight);
    cursor = list.Next(cursor, &word, &weight);
    EXPECT_STREQ("low", word);
    EXPECT_EQ(0, weight);
    EXPECT_EQ(nullptr, cursor);
    // A null cursor or a null word pointer yields null instead of an entry.
    EXPECT_EQ(nullptr, list.Next(nullptr, &word, &weight));
    EXPECT_EQ(nullptr, list.Next(list.First(), nullptr, &weight));

    // Index 3 is one past the three entries. It has to throw whether or not the caller asks for
    // the weight.
    for (char* out : {static_cast<char*>(nullptr), &weight}) {
        try {
            list.Get(3, out);
            ADD_FAILURE();
        } catch (const CLexaSTLException& e) {
            EXPECT_STREQ("vector", e.GetDescription());
            EXPECT_STREQ("Candidate", e.GetSourceFile());
        }
    }
}
