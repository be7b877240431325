/*
 * Tests the loading of a database folder, its rule file and its options file against small
 * databases built on disk. A test usually alters one input, constructs the object or runs the
 * load, and checks the values read or the exception's type and text. The byte helpers build rule
 * files whose count may disagree with their records, and the pattern helper writes the automaton
 * that ties patterns to rule indices. Tests share no state, since each builds its own fixture.
 */
#include "SpellerDB.h"

#include "CompositeDictionary.h"
#include "FSMDictionary.h"
#include "FixtureDatabase.h"
#include "LexaFileException.h"
#include "SoundexDB.h"
#include "SpellerConfig.h"
#include "UserDictionary.h"
#include "Wordwarden.h"

#include <boost/any.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>

using namespace NsLexaSDK;

namespace {

// Copies the value's four bytes in the machine's own order, so 3 becomes 03 00 00 00 on a
// little-endian machine.
std::string Int32(std::int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// Lays out one rule: a byte each for start, end and weight, then the text and its closing zero. A
// weight of 255 survives the cast to char as the byte FF. With terminated false, the bytes end
// right after the text.
std::string Record(int start, int end, int weight, const std::string& text, bool terminated = true)
{
    std::string bytes{static_cast<char>(start), static_cast<char>(end), static_cast<char>(weight)};
    return bytes + text + (terminated ? std::string(1, '\0') : std::string());
}

std::string RulesFile(int count, const std::string& records)
{
    // The explicit length 8 takes the literal's own zero along with its seven letters. The count
    // is written as given, not derived from the records, so a case can make the two disagree.
    return std::string("SPELLER", 8) + Int32(count) + records;
}

// A pattern automaton naming rule indices: "ab" -> 0, "^c" -> 1, "d$" -> 2, "e" -> 3.
void WritePatterns(const FixtureDatabase& db, const std::map<std::string, int>& patterns)
{
    Tools::CWordListCompiler compiler;
    for (const auto& [pattern, index] : patterns) {
        compiler.Add(pattern, index);
    }
    Tools::CDfaWriter::WriteFile(db.File("soundex.bin"), compiler.Finish());
}

} // namespace

TEST(SpellerDBTest, HoldsEveryComponentInItsSlot)
{
    const FixtureDatabase fixture;
    const CSpellerDB db(fixture.Folder().c_str());
    EXPECT_NE(nullptr, dynamic_cast<const CCompositeDictionary*>(db.GetComponent(SlotDictionary)));
    EXPECT_NE(nullptr, dynamic_cast<const CSoundexDB*>(db.GetComponent(SlotSoundex)));
    EXPECT_NE(nullptr, dynamic_cast<const CUserDictionary*>(db.GetComponent(SlotUser)));
    EXPECT_NE(nullptr, dynamic_cast<const CFSMDictionary*>(db.GetComponent(SlotWords)));
    EXPECT_NE(nullptr, dynamic_cast<const CSpellerConfig*>(db.GetComponent(SlotConfig)));
    for (const int empty : {int(SlotSoundex2), int(SlotFreq), -1, int(SlotCount)}) {
        EXPECT_EQ(nullptr, db.GetComponent(empty)) << empty;
    }
    // Without a trailing separator the folder gets one.
    std::string folder = fixture.Folder();
    folder.pop_back();
    const CSpellerDB again(folder.c_str());
    EXPECT_EQ(50, dynamic_cast<const IDictionary*>(again.GetComponent(SlotDictionary))->FindWord("the"));
}

TEST(SpellerDBTest, MissingFilesFailTheLoad)
{
    const struct
    {
        const char* file;
        // The message must begin with this text followed directly by the removed file's full path,
        // so both the kind of failure and the file are checked.
        std::string start;
    } cases[] = {
        {"words.bin", "Unable to load automaton "},
        {"user.src", "Error occured during file opening\nFile "},
        {"soundex.bin", "Unable to load automaton "},
        {"soundex2.bin", "Error occured during file opening\nFile "},
        {"errorfreq.conf", "Error occured during file opening\nFile "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new database for each case keeps earlier removals from causing the failure.
        const FixtureDatabase fixture;
        std::filesystem::remove(fixture.File(c.file));
        try {
            CSpellerDB db(fixture.Folder().c_str());
            ADD_FAILURE();
        } catch (const CLexaException& e) {
            EXPECT_TRUE(std::string(e.GetDescription()).starts_with(c.start + fixture.File(c.file)))
                << e.GetDescription();
        }
    }
}

TEST(SpellerDBTest, RuleRecords)
{
    // Rules 0, 1 and 2 belong to the patterns ab, ^c and d$. A span excludes its end and must
    // leave anchors out: ab takes 0 to 2, ^c takes 1 to 2, d$ takes 0 to 1. A record with 0, 0,
    // 255 is a group whose text lists rule indices: "0 7" names a rule beyond the three, and "0 2"
    // in the third record names itself.
    const struct
    {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"exact count", RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 1, 60, "z")),
         true},
        {"last text without its terminator",
         RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 1, 60, "z", false)), true},
        {"more records than counted",
         RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 1, 60, "z") +
                          Record(0, 1, 60, "w")),
         false},
        {"fewer records than counted", RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y")), false},
        {"count 0", RulesFile(0, ""), false},
        {"negative count", RulesFile(-3, Record(0, 2, 80, "x")), false},
        {"count beyond the file", RulesFile(1000000000, Record(0, 2, 80, "x")), false},
        {"empty file", "", false},
        {"wrong header", "SPELLEX" + std::string(1, '\0') + Int32(1) + Record(0, 2, 80, "x"), false},
        {"group of missing rules",
         RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 0, 255, "0 7")), false},
        {"group holding itself",
         RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 0, 255, "0 2")), false},
        {"span past the pattern",
         RulesFile(3, Record(0, 3, 80, "x") + Record(1, 2, 70, "y") + Record(0, 1, 60, "z")), false},
        {"span over the start anchor",
         RulesFile(3, Record(0, 2, 80, "x") + Record(0, 2, 70, "y") + Record(0, 1, 60, "z")), false},
        {"span over the end anchor",
         RulesFile(3, Record(0, 2, 80, "x") + Record(1, 2, 70, "y") + Record(0, 2, 60, "z")), false},
        {"span backwards",
         RulesFile(3, Record(2, 1, 80, "x") + Record(1, 2, 70, "y") + Record(0, 1, 60, "z")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FixtureDatabase fixture;
        WritePatterns(fixture, {{"ab", 0}, {"^c", 1}, {"d$", 2}});
        const std::string path = fixture.Write("soundex2.bin", c.bytes);
        try {
            const CSoundexDB rules(path.c_str(), fixture.File("soundex.bin").c_str());
            EXPECT_TRUE(c.loads);
            EXPECT_EQ(3u, rules.Rules().size());
        } catch (const CLexaFileException& e) {
            // Only the file exception is caught. If the count of 1000000000 led to a failed
            // allocation instead, that exception would escape this handler and fail the test.
            EXPECT_FALSE(c.loads);
            EXPECT_TRUE(std::string(e.GetDescription()).starts_with("Invalid file format\nFile " + path))
                << e.GetDescription();
        }
    }
}

TEST(SpellerDBTest, GroupListsStopAtTheFirstWord)
{
    const FixtureDatabase fixture;
    WritePatterns(fixture, {{"ab", 0}});
    std::string records;
    // Ten plain rules take indices 0 to 9, which puts the group at 10 and makes its members 4 and
    // 7 valid. Only rule 0 has a pattern; the others load without one.
    for (int n = 0; n < 10; ++n) {
        records += Record(0, 2, 80, "x");
    }
    records += Record(0, 0, 255, "4 7 word 9");
    const std::string path = fixture.Write("soundex2.bin", RulesFile(11, records));
    const CSoundexDB rules(path.c_str(), fixture.File("soundex.bin").c_str());
    // The list ends at "word", so the 9 behind it is dropped although rule 9 exists.
    EXPECT_EQ((std::vector<int>{4, 7}), rules.Rules()[10].rules);
    EXPECT_TRUE(rules.Rules()[10].IsGroup());
}

TEST(SpellerConfigTest, OptionsAndDefaults)
{
    const FixtureDatabase fixture;
    // An empty file still counts as read: the options exist and take their defaults.
    const CSpellerConfig empty(fixture.Write("empty.cfg", "").c_str());
    ASSERT_TRUE(empty.HasOptions());
    EXPECT_EQ("YES", empty.GetString("MISTYPER"));
    EXPECT_EQ("./LDB", empty.GetString("LDB"));
    EXPECT_TRUE(empty.IsDefaulted("ERROR"));
    EXPECT_EQ((std::vector<int>{252, 2}), empty.GetIntList("ERROR").values);

    // A missing file does not make the constructor throw. It leaves the object without options,
    // and asking for a value then fails with bad_cast.
    const CSpellerConfig missing(fixture.File("missing.cfg").c_str());
    EXPECT_FALSE(missing.HasOptions());
    EXPECT_THROW(missing.GetString("MISTYPER"), std::bad_cast);

    // Numbers are taken up to the first word that is not one. "word 4" therefore gives an empty
    // list, yet the option still counts as set, not defaulted. A carriage return at the line end
    // does not disturb the last number.
    const struct
    {
        std::string line;
        std::vector<int> values;
    } lists[] = {
        {"ERROR = 4 1 70 252 2 50", {4, 1, 70, 252, 2, 50}},
        {"ERROR = 4 1 word 5", {4, 1}},
        {"ERROR = word 4", {}},
        {"ERROR = 3 1 60\r", {3, 1, 60}},
    };
    for (const auto& list : lists) {
        const CSpellerConfig config(fixture.Write("speller.cfg", list.line + "\n").c_str());
        EXPECT_FALSE(config.IsDefaulted("ERROR")) << list.line;
        EXPECT_EQ(list.values, config.GetIntList("ERROR").values) << list.line;
    }
    for (const char* bad :
         {"COLOUR = red\n", "SUGGEST = many\n", "SOUNDEX = YES\nSOUNDEX = NO\n", "no equals\n"}) {
        EXPECT_THROW(CSpellerConfig(fixture.Write("speller.cfg", bad).c_str()), std::exception) << bad;
    }
}

TEST(SpellerConfigTest, AFileHoldingPlaceholdersOfTheParsersMessagesStillGetsOne)
{
    const FixtureDatabase fixture;
    // Each line is rejected for its own reason: unknown option, bad value, no equals sign,
    // repeated option. The file's own text looks like a marker the parser replaces in its
    // messages, and a non-empty message must still come out.
    for (const char* bad : {"%canonical_option% = NO\n", "SUGGEST = %value%\n", "%invalid_line%\n",
                            "SOUNDEX = YES\nSOUNDEX = %original_token%\n"}) {
        try {
            const CSpellerConfig config(fixture.Write("speller.cfg", bad).c_str());
            ADD_FAILURE() << bad;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()), "") << bad;
        }
    }
}

TEST(SpellerDBTest, BadOptionsReachTheClientAsStandardFailures)
{
    FixtureParts parts;
    parts.config = "COLOUR = red\n";
    const FixtureDatabase fixture(parts);
    // Without a WORDWARDEN_SUBDIR line the database is looked for in the folder itself, so the
    // load gets as far as the bad option.
    fixture.Write("config.dat", "");
    try {
        LoadWordwardenDB(fixture.Folder().c_str());
        ADD_FAILURE();
    } catch (const CLexaSTLException& e) {
        EXPECT_NE(std::string::npos, std::string(e.GetDescription()).find("COLOUR")) << e.GetDescription();
        EXPECT_STREQ("Wordwarden", e.GetSourceFile());
    }
}
