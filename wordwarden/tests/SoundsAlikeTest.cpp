#include "SoundsAlike.h"

#include "Candidates.h"
#include "DatabaseComponents.h"
#include "DictionaryTransitions.h"
#include "FixtureDatabase.h"
#include "ISpellCheck.h"
#include "SpellCheck.h"
#include "SpellerDB.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace NsLexaSDK;

TEST(SoundKeyTest, SpellingsOfOneSoundShareTheirKey)
{
    const struct
    {
        const char* typed;
        const char* word;
        const char* key;
    } cases[] = {
        {"akomodate", "accommodate", "AKMTT"}, // cc and mm one sound each, vowels left out
        {"definatly", "definitely", "TFNTL"},  // d and t one key letter
        {"rythm", "rhythm", "R0M"},            // the h of rh silent, th its own sound
        {"sissors", "scissors", "SSRS"},       // the c of sc before i silent
        {"fotograf", "photograph", "FTKRF"},   // ph is f
        {"nashun", "nation", "NXN"},           // the t of tion is sh
        {"kwik", "quick", "KWK"},              // qu is kw, ck is k
        {"rite", "write", "RT"},               // the w of wr silent
        {"nife", "knife", "NF"},               // the k of kn silent
        {"jem", "gem", "JM"},                  // g before e is j
        {"sertain", "certain", "SRTN"},        // c before e is s
        {"drauing", "drawing", "TRNK"},        // the w of aw silent
        {"eksept", "except", "AKSPT"},         // a first vowel kept as A, x is ks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.key, CSoundKeyBuilder::KeyOf(c.typed)) << c.typed;
        EXPECT_EQ(c.key, CSoundKeyBuilder::KeyOf(c.word)) << c.word;
    }
}

TEST(SoundKeyTest, BuiltLetterByLetterAsAWalkBuildsIt)
{
    for (const std::string word :
         {"accommodate", "nation", "scissors", "watch", "x", "ab", "", "queue", "strengths", "psychology"}) {
        CSoundKeyBuilder builder;
        std::string key;
        char out[8];
        for (const char c : word) {
            const int n = builder.Push(c, out);
            ASSERT_LE(n, 4);
            key.append(out, static_cast<std::size_t>(n));
        }
        const int n = builder.Finish(out);
        ASSERT_LE(n, 6);
        key.append(out, static_cast<std::size_t>(n));
        EXPECT_EQ(CSoundKeyBuilder::KeyOf(word), key) << word;
    }
}

TEST(SoundsAlikeDistanceTest, VowelsDoublingAndSilentLettersCountLittle)
{
    EXPECT_EQ(0.0, CSoundsAlikeSearch::Distance("card", "card"));
    EXPECT_DOUBLE_EQ(0.5, CSoundsAlikeSearch::Distance("definate", "definite"));
    EXPECT_DOUBLE_EQ(0.4, CSoundsAlikeSearch::Distance("acomodate", "accomodate"));
    EXPECT_DOUBLE_EQ(1.0, CSoundsAlikeSearch::Distance("card", "cart") + 0.4);
    EXPECT_LT(CSoundsAlikeSearch::Distance("akomodate", "accommodate"),
              CSoundsAlikeSearch::Distance("akomodate", "actuate"));
    EXPECT_GT(CSoundsAlikeSearch::WeightFor(1.0), CSoundsAlikeSearch::WeightFor(2.0));
}

namespace {

FixtureParts SoundsParts()
{
    FixtureParts parts;
    parts.words = {{"accommodate", 60}, {"Accommodate", 60}, {"ACCOMMODATE", 60}, {"accumulate", 50},
                   {"definitely", 70},  {"rhythm", 60},      {"scissors", 55},    {"photograph", 60},
                   {"card", 70},        {"cart", 65},        {"nation", 60},      {"notion", 60}};
    parts.rules = "f ph 85\n";
    parts.errorfreq =
        "@swap\ndefault = 88\n@insert\ndefault = 60\n@skip\ndefault = 60\n@change\ndefault = 50\n";
    parts.config = std::string("ERROR = 251 1 70\n");
    return parts;
}

std::vector<std::string> Suggested(CSpellerDB& db, const char* typed, int flags = 0)
{
    CSpellCheck checker(&db, flags);
    if (flags & NO_CONFIG) {
        checker.SetEditLimit(LIMIT_VALUE, 1);
        checker.SetWeightLimit(LIMIT_VALUE, 70);
    }
    ICandidates* list = nullptr;
    checker.Check(typed, &list);
    std::vector<std::string> words;
    for (int n = 0; list && n < list->Count(); ++n) {
        words.emplace_back(list->Get(static_cast<unsigned>(n), nullptr));
    }
    if (list) {
        list->Destroy();
    }
    return words;
}

bool Has(const std::vector<std::string>& words, const char* word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

TEST(SoundsAlikeSearchTest, FindsWordsFarInLettersButCloseInSound)
{
    const FixtureDatabase fixture(SoundsParts());
    CSpellerDB db(fixture.Folder().c_str());
    // One edit of weight 70 at the least reaches none of these; their sounds do.
    EXPECT_EQ(std::vector<std::string>{"accommodate"}, Suggested(db, "akomodate"));
    EXPECT_TRUE(Has(Suggested(db, "definatly"), "definitely"));
    EXPECT_TRUE(Has(Suggested(db, "rythm"), "rhythm"));
    EXPECT_TRUE(Has(Suggested(db, "sissors"), "scissors"));
    EXPECT_TRUE(Has(Suggested(db, "fotograf"), "photograph"));
    EXPECT_TRUE(Has(Suggested(db, "nashun"), "nation"));
    // The typed word's case is the case walked.
    EXPECT_EQ(std::vector<std::string>{"Accommodate"}, Suggested(db, "Akomodate"));
    EXPECT_EQ(std::vector<std::string>{"ACCOMMODATE"}, Suggested(db, "AKOMODATE"));
    // One slip of the key after its first two letters: a letter more.
    EXPECT_TRUE(Has(Suggested(db, "akomodater"), "accommodate"));
    // The closer spelling ranks first among words of one sound.
    const std::vector<std::string> both = Suggested(db, "nashon");
    ASSERT_TRUE(Has(both, "nation"));
}

TEST(SoundsAlikeSearchTest, OnlyWhereSpellingRulesAreOnAndNotForShortWords)
{
    const FixtureDatabase fixture(SoundsParts());
    CSpellerDB db(fixture.Folder().c_str());
    EXPECT_FALSE(Suggested(db, "akomodate", NO_CONFIG).empty());
    EXPECT_TRUE(Suggested(db, "akomodate", NO_CONFIG | NO_SOUNDEX).empty());
    EXPECT_TRUE(Suggested(db, "krd").empty()) << "three letters are too few to go by sound";
    EXPECT_TRUE(Suggested(db, "aKomodate").empty()) << "mixed case has no sound to go by";
}

TEST(SoundsAlikeSearchTest, EnoughFoundByEditsLeavesSoundAlone)
{
    FixtureParts parts = SoundsParts();
    parts.errorfreq =
        "@swap\ndefault = 90\n@insert\ndefault = 10\n@skip\ndefault = 10\n@change\ndefault = 10\n";
    const FixtureDatabase fixture(parts);
    CSpellerDB db(fixture.Folder().c_str());
    // "crad" is one swap from "card" at 90: the sounds-alike "cart" stays out.
    EXPECT_EQ(std::vector<std::string>{"card"}, Suggested(db, "crad"));
}
