// The program's sequence against the shipped database, from a client built apart from the library.
#include "../TempFolder.h"
#include "ProgramRequest.h"
#include "Wordwarden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

using namespace NsLexaSDK;

namespace {

const std::string ShippedDatabase = QUILL_PROGRAM_DIR "/LDB";

using Tools::RequestAsTheProgramDoes;

std::string CopyOfShippedDatabase(const TempFolder& folder)
{
    std::filesystem::copy(ShippedDatabase, folder.File("LDB"), std::filesystem::copy_options::recursive);
    return folder.File("LDB");
}

} // namespace

TEST(ProgramSequenceTest, ChecksWordsAgainstTheShippedDatabase)
{
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    const struct
    {
        const char* typed;
        bool known;
        const char* first; // the first suggestion of an unknown word
    } cases[] = {
        {"business", true, nullptr},     {"LONDON", true, nullptr},
        {"Telephone", true, nullptr},    {"don't", true, nullptr},
        {"recieve", false, "receive"},   {"teh", false, "the"},
        {"adress", false, "address"},    {"fone", false, "phone"},
        {"seperate", false, "separate"}, {"accomodate", false, "accommodate"},
    };
    for (const auto& c : cases) {
        const Tools::RequestAnswer answer = RequestAsTheProgramDoes(db, c.typed);
        EXPECT_EQ(c.known, answer.known) << c.typed;
        if (c.first) {
            ASSERT_FALSE(answer.suggestions.empty()) << c.typed;
            EXPECT_EQ(c.first, answer.suggestions.front()) << c.typed;
        }
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, TheWiderListsAcceptTheirWordsAndNoCommonMisspelling)
{
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    const struct
    {
        const char* word;
        bool known;
    } cases[] = {
        // British, Canadian and Australian spellings
        {"colour", true},
        {"COLOUR", true},
        {"favourable", true},
        {"councillor", true},
        {"amongst", true},
        {"draughtsman", true},
        {"criticising", true},
        {"Organisation", true},
        {"cheque", true},
        {"arvo", true},
        {"Ballarat", true},
        // rarer words and names of the wider level
        {"abortifacient", true},
        {"sommelier", true},
        {"naturopath", true},
        {"Abkhazia", true},
        // the project's own business-card words
        {"LLC", true},
        {"Pty", true},
        {"BSc", true},
        {"LinkedIn", true},
        // misspellings the wider lists must not let pass: words of the wider level one slip
        // from a common word, a regional spelling left out, names and abbreviations left out
        {"calender", false},
        {"wether", false},
        {"hight", false},
        {"barbeque", false},
        {"fo", false},
        {"agee", false},
        {"ADN", false},
        {"BOM", false},
        // and the old ones
        {"accomodate", false},
        {"recieve", false},
        {"definately", false},
        {"untill", false},
        {"liquify", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.known, RequestAsTheProgramDoes(db, c.word).known) << c.word;
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, TheSpellingRulesReachTheirWordFirst)
{
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    const struct
    {
        const char* typed;
        const char* first;
    } cases[] = {
        {"appropropriate", "appropriate"}, // a letter group typed twice
        {"characterististic", "characteristic"},
        {"techneek", "technique"}, // a sound-alike ending
        {"ankshus", "anxious"},
        {"pacient", "patient"},
        {"sizzors", "scissors"}, // two rules in one chain
        {"nauty", "naughty"},    // a silent letter group left out
        {"ADRESS", "ADDRESS"},   // the typing tables of words in capitals
        {"CONFRENCE", "CONFERENCE"},
    };
    for (const auto& c : cases) {
        const Tools::RequestAnswer answer = RequestAsTheProgramDoes(db, c.typed);
        ASSERT_FALSE(answer.suggestions.empty()) << c.typed;
        EXPECT_EQ(c.first, answer.suggestions.front()) << c.typed;
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, SpellingsByEarReachTheirWord)
{
    // Spellings of a writer who knows the word only by ear, two or more edits from it: the
    // sounds-alike search finds them among the suggestions shown.
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    const struct
    {
        const char* typed;
        const char* meant;
    } cases[] = {
        {"akomodate", "accommodate"}, {"definatly", "definitely"}, {"rythm", "rhythm"},
        {"sissors", "scissors"},      {"fotograf", "photograph"},  {"sikology", "psychology"},
        {"neumonia", "pneumonia"},    {"rekwire", "require"},      {"payshent", "patient"},
        {"Akomodate", "Accommodate"}, {"RYTHM", "RHYTHM"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown = RequestAsTheProgramDoes(db, c.typed).suggestions;
        if (shown.size() > 15) {
            shown.resize(15);
        }
        EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), c.meant)) << c.typed;
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, RareWordsThatSoundLikeCommonOnesAreLeftOut)
{
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    const struct
    {
        const char* word;
        bool known;
    } cases[] = {
        // rare words of the wider level spelt by ear from a common word
        {"complotting", false},  // completing
        {"costmary", false},     // customary
        {"imposable", false},    // impossible
        {"obsoletely", false},   // absolutely
        {"reoccurrence", false}, // recurrence
        {"transeunt", false},    // transient
        // rare words that sound like no common word, and the common words themselves
        {"sommelier", true},
        {"naturopath", true},
        {"customary", true},
        {"impossible", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.known, RequestAsTheProgramDoes(db, c.word).known) << c.word;
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, AmericanSpellingsRankFirstWhenBothFit)
{
    IDestructible* db = LoadWordwardenDB(ShippedDatabase.c_str());
    for (const auto& [typed, american, british] :
         {std::tuple{"favur", "favor", "favour"}, std::tuple{"neighbur", "neighbor", "neighbour"},
          std::tuple{"organisze", "organize", "organise"}}) {
        const std::vector<std::string> shown = RequestAsTheProgramDoes(db, typed).suggestions;
        ASSERT_GE(shown.size(), 2u) << typed;
        EXPECT_EQ(american, shown[0]) << typed;
        EXPECT_EQ(british, shown[1]) << typed;
    }
    db->Destroy();
}

TEST(ProgramSequenceTest, VersionAndAddedUserWords)
{
    char version[512] = {};
    ASSERT_TRUE(GetWordwardenVersion(version, sizeof version, ShippedDatabase.c_str()));
    EXPECT_TRUE(std::string(version).starts_with("Wordwarden: 3.0.0.17\nDunmar: 2.0.0.13\nEnglish"));

    TempFolder folder;
    const std::string copy = CopyOfShippedDatabase(folder);
    IDestructible* before = LoadWordwardenDB(copy.c_str());
    EXPECT_FALSE(RequestAsTheProgramDoes(before, "Quillmark").known);
    before->Destroy();
    // What the suggestion dialog appends when the user adds a word.
    std::ofstream(copy + "/Wordwarden/user.src", std::ios::app) << "\nQuillmark\t100";
    IDestructible* after = LoadWordwardenDB(copy.c_str());
    EXPECT_TRUE(RequestAsTheProgramDoes(after, "Quillmark").known);
    after->Destroy();
}

TEST(ProgramSequenceTest, FailedLoadsReachTheClientAsLibraryExceptions)
{
    TempFolder folder;
    const std::string copy = CopyOfShippedDatabase(folder);
    std::ofstream(copy + "/Wordwarden/speller.cfg") << "COLOUR = red\n";
    try {
        LoadWordwardenDB(copy.c_str());
        ADD_FAILURE();
    } catch (const CLexaSTLException& e) {
        EXPECT_STREQ("Wordwarden", e.GetSourceFile());
    }
    std::filesystem::remove(copy + "/Wordwarden/user.src");
    try {
        LoadWordwardenDB(copy.c_str());
        ADD_FAILURE();
    } catch (const CLexaFileException& e) {
        EXPECT_NE(std::string::npos, std::string(e.GetDescription()).find("user.src"));
    }
    try {
        CreateWordwarden(nullptr, 0);
        ADD_FAILURE();
    } catch (const CLexaBaseException& e) {
        EXPECT_TRUE(std::string(e.GetDescription()).starts_with("Invalid function argument"));
    }
}
