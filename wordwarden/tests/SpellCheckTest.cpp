/*
 * Runs the spell checker from end to end on small fixture databases: result codes, ignore options,
 * compound words, typing edits, spelling rules, limits, configuration and the moment a search
 * takes place. A Check call gives a result code at once and hands out a candidate list, and
 * reading that list is what runs the search for suggestions. The helpers therefore read and copy a
 * list before they destroy it. Tests that count searches do so through the trace written to the
 * global g_SpLog, which has to be detached before its stream goes away.
 */
#include "SpellCheck.h"

#include "Candidates.h"
#include "CompositeGenerator.h"
#include "FixtureDatabase.h"
#include "LexaException.h"
#include "MistyperGenerator.h"
#include "RulesGenerator.h"
#include "SpellerDB.h"
#include "Wordwarden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace NsLexaSDK;

namespace {

// What one check gave, copied out so that it outlives the candidate list. Entry n of the weights
// belongs to entry n of the words.
struct Outcome
{
    int result = -1;
    std::vector<std::string> words;
    std::vector<int> weights;
};

// Makes one full check: it calls Check, reads the list to its end, which sets off the search, and
// destroys the list. The list may stay null, as it does for an empty word, and then both vectors
// are empty.
Outcome CheckWith(ISpellCheck& checker, const char* word)
{
    Outcome outcome;
    ICandidates* list = nullptr;
    outcome.result = checker.Check(word, &list);
    for (int n = 0; list && n < list->Count(); ++n) {
        char weight = 0;
        outcome.words.emplace_back(list->Get(static_cast<unsigned>(n), &weight));
        outcome.weights.push_back(weight);
    }
    if (list) {
        list->Destroy();
    }
    return outcome;
}

// Gives each test its own database folder and an open database. The default argument lets plain
// tests use the standard parts, while a derived fixture passes its own.
class SpellCheckTest : public testing::Test
{
protected:
    explicit SpellCheckTest(FixtureParts parts = FixtureParts())
        : fixture(parts)
        , db(fixture.Folder().c_str())
    {}

    // Builds a new checker for the call, so options and limits set by one check cannot reach the
    // next; the database is shared.
    Outcome Check(const char* word, int flags = 0)
    {
        CSpellCheck checker(&db, flags);
        return CheckWith(checker, word);
    }

    // Must be declared before db: members are built in this order, and opening the database needs
    // the folder to be written already.
    FixtureDatabase fixture;
    CSpellerDB db;
};

FixtureParts WithConfig(const std::string& config)
{
    FixtureParts parts;
    parts.config = config;
    return parts;
}

} // namespace

TEST_F(SpellCheckTest, ResultTable)
{
    CSpellCheck checker(&db, 0);
    // A pointer that is neither null nor usable, and is never followed, shows that Check
    // overwrites the output even when it refuses the word.
    ICandidates* list = reinterpret_cast<ICandidates*>(0x1);
    EXPECT_EQ(CHECK_INVALID, checker.Check(nullptr, &list));
    EXPECT_EQ(nullptr, list) << "the output is set before anything else";
    EXPECT_EQ(CHECK_INVALID, checker.Check("", &list));
    EXPECT_EQ(nullptr, list);
    // Without a place for the list even a known word is refused.
    EXPECT_EQ(CHECK_INVALID, checker.Check("the", nullptr));

    // 251 characters is the longest word accepted; at 252 the result turns from unknown to invalid
    // and there are no candidates.
    const std::string longest(251, 'q');
    EXPECT_EQ(CHECK_UNKNOWN, CheckWith(checker, longest.c_str()).result);
    const Outcome tooLong = CheckWith(checker, std::string(252, 'q').c_str());
    EXPECT_EQ(CHECK_INVALID, tooLong.result);
    EXPECT_TRUE(tooLong.words.empty());

    const Outcome known = CheckWith(checker, "the");
    EXPECT_EQ(CHECK_KNOWN, known.result);
    EXPECT_EQ(std::vector<std::string>{"the"}, known.words) << "options 12 stop at a known word";
    EXPECT_EQ(std::vector<int>{100}, known.weights);

    EXPECT_EQ(std::vector<std::string>{"card"}, CheckWith(checker, "card").words);
    // With the options cleared a known word no longer ends the work, so the final "s" that the
    // typing tables allow brings in "cards".
    checker.SetOptions(0);
    const Outcome withSuggestions = CheckWith(checker, "card");
    EXPECT_EQ(CHECK_KNOWN, withSuggestions.result);
    EXPECT_EQ((std::vector<std::string>{"card", "cards"}), withSuggestions.words) << "the word itself first";

    EXPECT_EQ(CHECK_UNKNOWN, CheckWith(checker, "xyzzy").result);
}

TEST_F(SpellCheckTest, IgnoreRulesFollowTheOptions)
{
    CSpellCheck checker(&db, 0);
    // A fresh checker reports 12 but does not yet ignore "a1b"; passing the same 12 to SetOptions
    // makes it do so. The rows with -1 and 12 below show both sides.
    EXPECT_EQ(12, checker.GetOptions());
    // Under 12, digits, a full stop or a byte above 0x7F make a word ignored, but an apostrophe,
    // hyphen, slash, blank or backquote does not. Option 1 asks for a leading capital, and 16 for
    // capitals throughout, so "AbC" and "ABC-1" are still checked.
    const struct
    {
        int options; // -1: the options of a fresh checker
        const char* word;
        bool ignored;
    } cases[] = {
        {-1, "a1b", false},    {-1, "ABC", false},   {12, "a1b", true},      {12, "a.b", true},
        {12, "caf\xE9", true}, {12, "don't", false}, {12, "pre-war", false}, {12, "a/b `c", false},
        {2, "a1b", true},      {1, "Abc", true},     {1, "abc", false},      {16, "ABC", true},
        {16, "ABC-1", false},  {16, "AbC", false},   {8, "\t", true},
    };
    for (const auto& c : cases) {
        CSpellCheck fresh(&db, 0);
        if (c.options >= 0) {
            fresh.SetOptions(c.options);
        }
        EXPECT_EQ(c.ignored, CheckWith(fresh, c.word).result == CHECK_IGNORED) << c.options << " " << c.word;
    }
    // The same checker is switched over and back to show that options apply from the next check
    // on.
    checker.SetOptions(16);
    EXPECT_EQ(CHECK_IGNORED, CheckWith(checker, "ABC").result);
    checker.SetOptions(0);
    EXPECT_NE(CHECK_IGNORED, CheckWith(checker, "ABC").result);
}

TEST_F(SpellCheckTest, CompoundWords)
{
    // A word is split at hyphens, slashes, blanks and "'n'", and it is known when its parts are.
    // The empty part in "the--phone" does no harm, and single letters such as "x" pass though the
    // word list has none. One unknown part, at either end, makes the whole unknown.
    const struct
    {
        const char* word;
        int result;
    } cases[] = {
        {"the-phone", CHECK_KNOWN},     {"the/card phone", CHECK_KNOWN},
        {"the--phone", CHECK_KNOWN},    {"x", CHECK_KNOWN},
        {"a-b", CHECK_KNOWN},           {"the-xyzzy", CHECK_UNKNOWN},
        {"the'n'phone", CHECK_KNOWN},   {"the'n'then'n'phone", CHECK_KNOWN},
        {"the'n'xyzzy", CHECK_UNKNOWN}, {"xyzzy'n'the", CHECK_UNKNOWN},
        {"b'n'the", CHECK_KNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, Check(c.word).result) << c.word;
    }
}

TEST_F(SpellCheckTest, TypingEditsAndRules)
{
    // One swap turns "teh" into "the", and the start weight of 100 at a swap weight of 90 leaves
    // 90.
    const Outcome swapped = Check("teh");
    ASSERT_FALSE(swapped.words.empty());
    EXPECT_EQ("the", swapped.words[0]);
    EXPECT_EQ(90, swapped.weights[0]);

    const Outcome endInsert = Check("th");
    ASSERT_FALSE(endInsert.words.empty());
    EXPECT_EQ("the", endInsert.words[0]);
    EXPECT_EQ(80, endInsert.weights[0]);

    // The rule is written in small letters, "f ph", yet "FONE" gives "PHONE" and not "phone".
    const Outcome rule = Check("FONE");
    EXPECT_EQ(std::vector<std::string>{"PHONE"}, rule.words) << "the rule carries the case over";
    EXPECT_EQ(std::vector<int>{85}, rule.weights);
    EXPECT_EQ(std::vector<std::string>{"phone"}, Check("fone").words);
    EXPECT_TRUE(Check("fone", NO_SOUNDEX | NO_CONFIG).words.empty())
        << "without rules no typing edit reaches it";

    CSpellCheck strict(&db, 0);
    strict.SetWeightLimit(LIMIT_VALUE, 101);
    EXPECT_TRUE(CheckWith(strict, "teh").words.empty()) << "a minimum above the start weight";
    // The weight limit goes back to a value that lets "the" through at 90, so the empty list that
    // follows is due to the edit limit of 0 alone.
    strict.SetWeightLimit(LIMIT_VALUE, 50);
    strict.SetEditLimit(LIMIT_VALUE, 0);
    EXPECT_TRUE(CheckWith(strict, "teh").words.empty()) << "no edits, no search";
}

TEST_F(SpellCheckTest, TracesTheSearchWhenAsked)
{
    std::ostringstream trace;
    // The log is global and keeps a bare pointer to this local stream. It is cleared right after
    // the two checks, before any assertion, so that later tests do not write to a stream that is
    // gone.
    g_SpLog.stream = &trace;
    Check("teh");
    Check("fone");
    g_SpLog.stream = nullptr;
    const std::string text = trace.str();
    EXPECT_TRUE(text.starts_with("----- Start -------\nteh\n")) << text.substr(0, 60);
    EXPECT_NE(std::string::npos, text.find("swap :\n Make teh -> ..."));
    EXPECT_NE(std::string::npos, text.find(" added 0*100/100=85\n"));
    EXPECT_NE(std::string::npos, text.find("----- End -------\n"));
}

// Uses two rules with the same pattern, "f" to "ph" and "f" to "v", which form a group, and adds
// "vone" so that both lead to a word.
class GroupRuleTest : public SpellCheckTest
{
protected:
    // Static because it is called to supply the base class argument, before any part of the object
    // exists.
    static FixtureParts Parts()
    {
        FixtureParts parts;
        parts.rules = "f ph 85\nf v 60\n";
        parts.words["vone"] = 10;
        return parts;
    }
    GroupRuleTest()
        : SpellCheckTest(Parts())
    {}
};

TEST_F(GroupRuleTest, MembersKeepTheWordsWeight)
{
    const Outcome outcome = Check("fone");
    EXPECT_EQ((std::vector<std::string>{"phone", "vone"}), outcome.words);
    EXPECT_EQ((std::vector<int>{85, 60}), outcome.weights) << "not multiplied by the group's 255";
}

TEST(LimitRowsTest, RowsCoverTheLengthsUpToTheirKey)
{
    // Each row holds a length, a number of edits and a lowest weight. Lengths 1 to 4 use the first
    // row, 5 to 252 the second, and 400 lies past the last key and keeps the last row.
    const FixtureDatabase fixture(WithConfig("ERROR = 4 1 70 252 2 50\n"));
    CSpellerDB db(fixture.Folder().c_str());
    CSpellCheck checker(&db, 0);
    const struct
    {
        std::size_t length;
        int edits;
        int weight;
    } rows[] = {{1, 1, 70}, {4, 1, 70}, {5, 2, 50}, {251, 2, 50}, {400, 2, 50}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.edits, checker.GetEditLimitFor(row.length)) << row.length;
        EXPECT_EQ(row.weight, checker.GetWeightLimitFor(row.length)) << row.length;
    }
    // LIMIT_MAX takes the larger of the row and the set value: at length 3 the row's 70 beats 60,
    // at length 9 the 60 beats the row's 50.
    checker.SetWeightLimit(LIMIT_MAX, 60);
    EXPECT_EQ(70, checker.GetWeightLimitFor(3));
    EXPECT_EQ(60, checker.GetWeightLimitFor(9));
    // LIMIT_MIN takes the smaller one, so 70 and 60 give 60.
    checker.SetWeightLimit(LIMIT_MIN, 60);
    EXPECT_EQ(60, checker.GetWeightLimitFor(3));
    // As a signed char 200 would be -56 and lose to the row's 70.
    checker.SetWeightLimit(LIMIT_MAX, static_cast<char>(200));
    EXPECT_EQ(200, checker.GetWeightLimitFor(3)) << "weights compare as unsigned bytes";
    checker.SetEditLimit(LIMIT_MIN, 1);
    EXPECT_EQ(1, checker.GetEditLimitFor(9));
    // The getters return the mode and write the value through the pointer, and the edit and weight
    // limits keep separate modes: here LIMIT_MIN with 1, and LIMIT_MAX with 200.
    int edits = 0;
    EXPECT_EQ(LIMIT_MIN, checker.GetEditLimit(&edits));
    EXPECT_EQ(1, edits);
    char weight = 0;
    EXPECT_EQ(LIMIT_MAX, checker.GetWeightLimit(&weight));
    EXPECT_EQ(200, static_cast<unsigned char>(weight));
    EXPECT_THROW(checker.SetEditLimit(4, 1), CLexaException);
    EXPECT_THROW(checker.SetWeightLimit(-1, 1), CLexaException);
}

TEST(LimitRowsTest, TheLastRowCoversLongerWords)
{
    // A single row with key 4 also has to serve a word of 30 letters.
    const FixtureDatabase fixture(WithConfig("ERROR = 4 1 70\n"));
    CSpellerDB db(fixture.Folder().c_str());
    const CSpellCheck checker(&db, 0);
    EXPECT_EQ(1, checker.GetEditLimitFor(30));
    EXPECT_EQ(70, checker.GetWeightLimitFor(30));
}

TEST(SpellCheckConfigTest, ConfigurationsAndFlags)
{
    // The file has the last word over the flags: with both generators switched off by flag,
    // "SOUNDEX = YES" brings the rules back and "fone" is corrected. Adding NO_CONFIG leaves the
    // file out of account, and the same flags are then refused. An ERROR line must hold groups of
    // three numbers, so "4 1" fails.
    const struct
    {
        const char* name;
        std::optional<std::string> config;
        int flags;
        std::string error; // empty: the checker is built and corrects typo
        const char* typo;
        const char* fix;
    } cases[] = {
        {"ERROR not in whole rows", "ERROR = 4 1\n", 0, "Invalid configuration file", "", ""},
        {"ERROR left to its default", "MISTYPER = YES\n", 0, "", "teh", "the"},
        {"empty speller.cfg", "", 0, "", "teh", "the"},
        {"no speller.cfg", std::nullopt, 0, "", "teh", "the"},
        {"both generators off", std::nullopt, NO_SOUNDEX | NO_MISTYPER, "Incompatible flags", "", ""},
        {"both off without the file", "SOUNDEX = YES\n", NO_SOUNDEX | NO_MISTYPER | NO_CONFIG,
         "Incompatible flags", "", ""},
        {"the file switches one back", "SOUNDEX = YES\nMISTYPER = NO\n", NO_SOUNDEX | NO_MISTYPER, "", "fone",
         "phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureParts parts;
        parts.config = c.config;
        const FixtureDatabase fixture(parts);
        CSpellerDB db(fixture.Folder().c_str());
        if (!c.error.empty()) {
            try {
                // If no exception comes, the checker is destroyed first and then the failure is
                // recorded, so nothing leaks.
                CreateWordwarden(&db, c.flags)->Destroy();
                ADD_FAILURE();
            } catch (const CLexaException& e) {
                EXPECT_TRUE(std::string(e.GetDescription()).starts_with(c.error + "\nThrown at SpellCheck"))
                    << e.GetDescription();
            }
            continue;
        }
        ISpellCheck* checker = CreateWordwarden(&db, c.flags);
        EXPECT_EQ(CHECK_KNOWN, CheckWith(*checker, "the").result);
        const Outcome outcome = CheckWith(*checker, c.typo);
        // The assertion guards the access to the first word below, which an empty list does not
        // have.
        ASSERT_FALSE(outcome.words.empty()) << "the set limits apply without rows";
        EXPECT_EQ(c.fix, outcome.words[0]);
        checker->Destroy();
    }
}

TEST(SpellCheckConfigTest, GeneratorsFollowTheSwitches)
{
    FixtureParts parts;
    parts.config = "SOUNDEX = YES\nMISTYPER = NO\n";
    const FixtureDatabase fixture(parts);
    CSpellerDB db(fixture.Folder().c_str());
    // The flags switch both generators off and the file turns one on again, so the rules generator
    // stands alone. The next two checkers use NO_CONFIG, so the file's "MISTYPER = NO" does not
    // reach them.
    const CSpellCheck rulesOnly(&db, NO_SOUNDEX | NO_MISTYPER);
    EXPECT_NE(nullptr, dynamic_cast<const CRulesGenerator*>(rulesOnly.Generator()));
    const CSpellCheck typingOnly(&db, NO_SOUNDEX | NO_CONFIG);
    EXPECT_NE(nullptr, dynamic_cast<const CMistyperGenerator*>(typingOnly.Generator()));
    const CSpellCheck both(&db, NO_CONFIG);
    EXPECT_NE(nullptr, dynamic_cast<const CCompositeGenerator*>(both.Generator()));
    EXPECT_THROW(CSpellCheck(nullptr, 0), CLexaException);
}

TEST(SpellCheckConfigTest, NoConfigurationMakesASearchRunAway)
{
    // Every edit keeps its whole weight, the minimum is 0 and a thousand edits are allowed, over a
    // dictionary where nearly every path is a word.
    FixtureParts parts;
    parts.config = "ERROR = 251 1000 0\n";
    parts.errorfreq =
        "@swap\ndefault = 100\n@insert\ndefault = 100\n@skip\ndefault = 100\n@change\ndefault = 100\n";
    // The two rules undo each other, so they can be applied in turn without end and without losing
    // weight.
    parts.rules = "a b 100\nb a 100\n";
    parts.words.clear();
    // Builds all strings over four letters, one length at a time, by adding a letter to every
    // string of the length before. Lengths 1 to 5 give 4 + 16 + 64 + 256 + 1024 = 1364 words.
    std::vector<std::string> level{""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& stem : level) {
            for (const char c : std::string("abcd")) {
                longer.push_back(stem + c);
                parts.words[longer.back()] = length;
            }
        }
        level = longer;
    }
    const FixtureDatabase fixture(parts);
    CSpellerDB db(fixture.Folder().c_str());
    CSpellCheck checker(&db, 0);
    // Eight letters are longer than any word in the list, so the result has to be unknown.
    const Outcome outcome = CheckWith(checker, "abcdabcd");
    EXPECT_EQ(CHECK_UNKNOWN, outcome.result);
    EXPECT_FALSE(outcome.words.empty());
    // Read after CheckWith, because the descents are counted while the list is being read.
    EXPECT_EQ(CCandidateGenerator::MaxDescents, checker.Generator()->LastDescents()) << "the bound ended it";
}

TEST(TypingEditTest, EditsLookPastTheEndsOfTheWord)
{
    // In the tables "^" stands for the place before the first letter and "$" for the one after the
    // last. For "txhe" the extra "x" has a neighbour on both sides, "x h" at 70 and "t x" at 75,
    // and the larger weight counts.
    const struct
    {
        const char* name;
        std::string tables;
        const char* typed;
        int weight; // of "the"; 0: not suggested
    } cases[] = {
        {"skip of the first character", "@skip\ndefault = 10\n^ x = 90\n", "xthe", 90},
        {"skip of the last character", "@skip\ndefault = 10\nx $ = 85\n", "thex", 85},
        {"skip takes the larger side", "@skip\ndefault = 10\nx h = 70\nt x = 75\n", "txhe", 75},
        {"insert at the end", "@insert\ndefault = 10\n$ e = 80\n", "th", 80},
        {"insert before a character", "@insert\ndefault = 10\ne h = 65\n", "te", 65},
        {"change weighs the typed against the meant", "@change\ndefault = 10\nq e = 70\n", "thq", 70},
        {"swap of the last two", "@swap\ndefault = 10\ne h = 60\n", "teh", 60},
        {"inactive tables make nothing", "@swap\nactive = NO\ndefault = 90\n", "teh", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureParts parts;
        parts.errorfreq = c.tables;
        const FixtureDatabase fixture(parts);
        CSpellerDB db(fixture.Folder().c_str());
        // Rules are off so that typing edits alone can find the word, and the file is left out so
        // that the two limits set below are the ones in force.
        CSpellCheck checker(&db, NO_SOUNDEX | NO_CONFIG);
        checker.SetEditLimit(LIMIT_VALUE, 1);
        // 20 lies above the default of 10 and below the special weights of 60 to 90, so a case
        // finds "the" through its special line or not at all.
        checker.SetWeightLimit(LIMIT_VALUE, 20);
        const Outcome outcome = CheckWith(checker, c.typed);
        const auto the = std::find(outcome.words.begin(), outcome.words.end(), "the");
        EXPECT_EQ(c.weight, the == outcome.words.end() ? 0 : outcome.weights[the - outcome.words.begin()]);
    }
}

namespace {

// How many suggestion searches the trace shows.
int SearchesIn(const std::string& trace)
{
    int searches = 0;
    // Each further look starts one character past the last hit, so the same marker is not counted
    // twice; an empty trace gives 0.
    for (std::size_t at = trace.find("----- Start -------"); at != std::string::npos;
         at = trace.find("----- Start -------", at + 1)) {
        ++searches;
    }
    return searches;
}

// Reads the list, and so sets off its search, but leaves it to the caller to destroy. The list
// must not be null.
std::vector<std::string> WordsOf(ICandidates* list)
{
    std::vector<std::string> words;
    for (int n = 0; n < list->Count(); ++n) {
        words.emplace_back(list->Get(static_cast<unsigned>(n), nullptr));
    }
    return words;
}

// Attaches the trace once the base has opened the database. The destructor detaches it while the
// stream member still exists, and does so even when an assertion has left the test early.
class TracedSearchTest : public SpellCheckTest
{
protected:
    TracedSearchTest() { g_SpLog.stream = &trace; }
    ~TracedSearchTest() override { g_SpLog.stream = nullptr; }

    std::ostringstream trace;
};

} // namespace

TEST_F(TracedSearchTest, TheProgramsThreeFormsSearchOnceWhenTheListIsRead)
{
    const std::vector<std::string> expected = Check("teh").words;
    ASSERT_FALSE(expected.empty());
    // The check that fetched the expected words has already logged a search, which must not enter
    // the counts below.
    trace.str("");
    for (const char* typed : {"teh", "Teh"}) {
        SCOPED_TRACE(typed);
        CSpellCheck checker(&db, 0);
        ICandidates* list = nullptr;
        // Both forms are checked and their lists dropped unread; the check of the typed form after
        // this loop is the one whose list is read.
        for (const char* form : {"teh", "Teh"}) {
            EXPECT_EQ(CHECK_UNKNOWN, checker.Check(form, &list));
            list->Destroy();
        }
        EXPECT_EQ(0, SearchesIn(trace.str())) << "lists destroyed unread cost no search";
        EXPECT_EQ(CHECK_UNKNOWN, checker.Check(typed, &list));
        const std::vector<std::string> words = WordsOf(list);
        if (std::string(typed) == "teh") {
            EXPECT_EQ(expected, words);
        }
        list->Destroy();
        EXPECT_EQ(1, SearchesIn(trace.str()));
        // Empties the trace so that the next round starts from no searches again.
        trace.str("");
    }
}

TEST_F(TracedSearchTest, ListsOfOneCheckShareTheirSearchAndOutliveTheChecker)
{
    // Made with new because it has to be destroyed halfway through the test, before either list
    // has been read.
    auto* checker = new CSpellCheck(&db, 0);
    ICandidates* first = nullptr;
    ICandidates* second = nullptr;
    checker->Check("teh", &first);
    checker->Check("teh", &second);
    checker->Destroy();
    // The search runs here, after the checker is gone. The second list then reuses its result,
    // which is why one search is counted for two lists.
    const std::vector<std::string> words = WordsOf(first);
    EXPECT_EQ(words, WordsOf(second));
    EXPECT_EQ(std::vector<std::string>{"the"}, words);
    EXPECT_EQ(1, SearchesIn(trace.str()));
    first->Destroy();
    second->Destroy();
}

TEST_F(TracedSearchTest, ChangedLimitsSearchAfresh)
{
    CSpellCheck checker(&db, 0);
    EXPECT_EQ(std::vector<std::string>{"the"}, CheckWith(checker, "teh").words);
    // The same word is checked again under a limit that nothing can meet, so a result kept from
    // the first check would show up as a wrong "the".
    checker.SetWeightLimit(LIMIT_VALUE, 101);
    EXPECT_TRUE(CheckWith(checker, "teh").words.empty());
    checker.SetWeightLimit(LIMIT_VALUE, 50);
    checker.SetEditLimit(LIMIT_VALUE, 0);
    EXPECT_TRUE(CheckWith(checker, "teh").words.empty());
    // The first check and the one at 101 make the two searches; the last, with no edits allowed,
    // adds none.
    EXPECT_EQ(2, SearchesIn(trace.str())) << "no edits, no search";
}
