/*
 * Checks that CDictionaryTransitions, which reads a state's labels together with their target
 * states, agrees with the plain IDictionary calls. States near the start are collected through the
 * interface, then each one is read both ways and compared for labels, order, targets and finality.
 * Another test repeats the comparison on whole searches, once with the dictionary itself and once
 * through a wrapper that hides its type. Both run on a fixture whose words come partly from the
 * system's word list when there is one.
 */
#include "DictionaryTransitions.h"

#include "CandidateGenerator.h"
#include "Candidates.h"
#include "CompositeGenerator.h"
#include "DatabaseComponents.h"
#include "FixtureDatabase.h"
#include "GenerateParams.h"
#include "IDictionary.h"
#include "ISpellCheck.h"
#include "MistyperGenerator.h"
#include "SpellerDB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

using namespace NsLexaSDK;

namespace {

// Words enough for states of every form: the system's word list when it has one, else made up.
FixtureParts ManyWords()
{
    FixtureParts parts;
    // If the file is missing the stream is in a failed state and the loop body never runs; the
    // words added after it are then the entire main list.
    std::ifstream in("/usr/share/dict/american-english");
    int value = 1;
    for (std::string word; parts.words.size() < 6000 && std::getline(in, word);) {
        if (!word.empty() && word.find('\'') == std::string::npos) {
            // The remainder is 0 to 89, so the values run from 1 to 90: the first word gets 2, and
            // a counter of 90 gives 1.
            parts.words[word] = 1 + value++ % 90;
        }
    }
    for (const char* word : {"accommodate", "business", "card", "definitely", "rhythm", "scissors"}) {
        parts.words[word] = 70;
    }
    // The user's words share prefixes with the main list and go where it does not.
    parts.user = "businesses 100\ncardz 100\nQuillmark 100\nzyzzyva 100\nab 100\nAb 3\n";
    parts.rules = "f ph 85\nk c 84\n";
    parts.errorfreq = "@swap\ndefault = 88\n@insert\ndefault = 74\n@skip\ndefault = 74\n@change\n"
                      "default = 60\naeiou aeiou = 80\n";
    parts.config = std::string("ERROR = 3 1 56 251 2 60\n");
    return parts;
}

// The dictionary seen only through its interface: the transitions are read by GetTransitions and
// Next, as the search read them before it had the targets at hand.
class InterfaceOnly : public IDictionary
{
public:
    // Keeps only a reference, so the wrapped dictionary must outlive this object. The wrapper has
    // a type of its own and cannot be cast to the wrapped class, which leaves the virtual calls
    // below as the way in.
    explicit InterfaceOnly(const IDictionary& inner)
        : inner(inner)
    {}
    int FindWord(const char* word) const override { return inner.FindWord(word); }
    void Next(StateT<2>* state, char c) const override { inner.Next(state, c); }
    StateT<2> Begin() const override { return inner.Begin(); }
    bool IsFinalState(const StateT<2>& state) const override { return inner.IsFinalState(state); }
    bool CheckEnding(const StateT<2>& state, const char* text, int len) const override
    {
        return inner.CheckEnding(state, text, len);
    }
    int GetTransitions(const StateT<2>& state, char* labels, int len) const override
    {
        return inner.GetTransitions(state, labels, len);
    }

private:
    const IDictionary& inner;
};

bool SameState(const StateT<2>& a, const StateT<2>& b)
{
    return a.ptr[0] == b.ptr[0] && a.ptr[1] == b.ptr[1];
}

// Every state within a few characters of the start, breadth first.
std::vector<StateT<2>> StatesNearTheStart(const IDictionary& dictionary, int depth)
{
    std::vector<StateT<2>> states{dictionary.Begin()};
    std::size_t from = 0;
    for (int level = 0; level < depth; ++level) {
        // Fixed before the inner loop because the vector grows during it; the indexes from "from"
        // up to "to" are the level being expanded. States are reached by index and copied, since
        // push_back may move the elements. A state reached by two paths is listed twice.
        const std::size_t to = states.size();
        for (std::size_t n = from; n < to; ++n) {
            char labels[256];
            const int count = dictionary.GetTransitions(states[n], labels, 256);
            for (int k = 0; k < count; ++k) {
                StateT<2> next = states[n];
                dictionary.Next(&next, labels[k]);
                states.push_back(next);
            }
        }
        from = to;
    }
    return states;
}

void ExpectSameAsTheInterface(const IDictionary& dictionary, int depth)
{
    const CDictionaryTransitions transitions(&dictionary);
    const std::vector<StateT<2>> states = StatesNearTheStart(dictionary, depth);
    ASSERT_GT(states.size(), 10u);
    for (const StateT<2>& state : states) {
        ASSERT_EQ(dictionary.IsFinalState(state), transitions.IsFinal(state));
        // The short length cuts the list at states with more than three labels, where both ways
        // must choose the same labels in the same order.
        for (const int len : {256, 3}) {
            char expected[256];
            const int count = dictionary.GetTransitions(state, expected, len);
            char labels[256];
            StateT<2> targets[256];
            ASSERT_EQ(count, transitions.Read(state, labels, targets, len));
            // Read through the one live member where there is one: the same labels and targets.
            char own[256];
            const void* found[256];
            std::size_t member = 0;
            // A negative result means there is no single live member to read through, and the
            // check is passed over. Otherwise "found" holds bare pointers that belong to the
            // dictionary numbered by "member".
            const int single = transitions.ReadLiveMember(state, own, found, len, member);
            if (single >= 0) {
                ASSERT_EQ(count, single);
                for (int k = 0; k < count; ++k) {
                    ASSERT_EQ(labels[k], own[k]);
                    // Just one pointer is filled in, so the comparison also requires the other one
                    // in targets[k] to equal that of a new StateT.
                    StateT<2> target;
                    target.ptr[member] = found[k];
                    ASSERT_TRUE(SameState(targets[k], target));
                }
            }
            for (int k = 0; k < count; ++k) {
                ASSERT_EQ(expected[k], labels[k]);
                StateT<2> next = state;
                dictionary.Next(&next, expected[k]);
                ASSERT_TRUE(SameState(next, targets[k])) << "label " << expected[k];
            }
        }
    }
}

class DictionaryTransitionsTest : public testing::Test
{
protected:
    DictionaryTransitionsTest()
        : fixture(ManyWords())
        , db(fixture.Folder().c_str())
    {}

    // Must stay above db, whose constructor is given the folder that the fixture has set up.
    FixtureDatabase fixture;
    CSpellerDB db;
};

} // namespace

TEST_F(DictionaryTransitionsTest, ReadsWhatGetTransitionsNextAndIsFinalStateGive)
{
    // Each trace stays active to the end of the test, so a failure in a later call prints the
    // earlier lines as well; the latest one names the dictionary being compared.
    SCOPED_TRACE("the composite, both members live at the start");
    ExpectSameAsTheInterface(DictionaryOf(db), 3);
    SCOPED_TRACE("the main dictionary alone");
    ExpectSameAsTheInterface(MainDictionaryOf(db), 3);
    SCOPED_TRACE("the user dictionary alone");
    ExpectSameAsTheInterface(*dynamic_cast<const IDictionary*>(db.GetComponent(4)), 4);
    SCOPED_TRACE("a dictionary known only by its interface");
    const InterfaceOnly outside(DictionaryOf(db));
    ExpectSameAsTheInterface(outside, 3);
}

TEST_F(DictionaryTransitionsTest, TheSearchFindsTheSameAsThroughTheInterface)
{
    // The typing-error search reads each state's labels with their targets; through the interface
    // alone it looks every label up again. Both give the same words at the same weights.
    const InterfaceOnly outside(DictionaryOf(db));
    std::size_t found = 0;
    const char* typed[] = {"akomodate", "definatly", "rythm",    "sissors", "buisness", "crad",  "teh",
                           "Busines",   "cardz",     "quilmark", "abc",     "x",        "zyzyva"};
    // The flag also selects the generator: 0 runs the composite one, NO_SOUNDEX the typing-error
    // one alone.
    for (const int flags : {0, static_cast<int>(NO_SOUNDEX)}) {
        for (const char* word : typed) {
            SCOPED_TRACE(word);
            std::vector<std::pair<std::string, double>> lists[2];
            for (int way = 0; way < 2; ++way) {
                const IDictionary* dictionary = way == 0 ? &DictionaryOf(db) : &outside;
                std::unique_ptr<CCandidateGenerator> generator;
                if (flags & NO_SOUNDEX) {
                    generator = std::make_unique<CMistyperGenerator>(&MistyperOf(db));
                } else {
                    generator = std::make_unique<CCompositeGenerator>(&db, flags);
                }
                CCandidates list(dictionary);
                const GenerateParams params{50.0, 2, word, dictionary, generator.get()};
                generator->Generate(&params, &list);
                list.Sort();
                for (const auto& entry : list.Entries()) {
                    lists[way].emplace_back(entry.word, entry.weight);
                }
            }
            // Words and weights are compared exactly and in sorted order, with no tolerance for
            // the doubles, so a different order of additions in one of the two ways could already
            // fail here.
            EXPECT_EQ(lists[1], lists[0]);
            found += lists[0].size();
        }
    }
    // Guards against both ways finding nothing, which would let each comparison above pass on
    // empty lists.
    EXPECT_GT(found, 50u);
}
