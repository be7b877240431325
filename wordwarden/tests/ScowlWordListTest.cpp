#include "ScowlWordList.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using NsLexaSDK::Tools::CScowlWordList;

namespace {

// A folder of a few SCOWL lists, each "<spelling>-<kind>.<level>" with one word a line.
class ScowlFolder
{
public:
    ScowlFolder()
    {
        folder.Write("english-words.10", "color\ncalendar\nagree\n");
        folder.Write("american-words.35", "center\n");
        folder.Write("british-words.10", "colour\ncolor\n");
        folder.Write("british-words.35", "centre\n");
        folder.Write("australian-words.60", "arvo\nbarbeque\n");
        folder.Write("english-words.70", "calender\nabortifacient\n");
        folder.Write("english-proper-names.70", "Agee\nGothenburg\n");
        folder.Write("english-upper.70", "McAlister\n");
        folder.Write("english-abbreviations.95", "LLC\nzod\n");
        folder.Write("english-words.80", "amazement\n");
        folder.Write("english-proper-names.80", "Agnetha\n");
    }
    std::string Path() const { return folder.Path(); }

private:
    TempFolder folder;
};

} // namespace

TEST(ScowlWordListTest, TakesTheListsOfTheLevelsAndValuesThem)
{
    const ScowlFolder folder;
    CScowlWordList list;
    std::istringstream leftOut("# not taken\nbarbeque  # a misspelling more often than a word\n");
    list.LeaveOut(leftOut);
    list.Read(folder.Path(), {60, 70});
    std::istringstream own("# cards\nBSc\n  Pty\n");
    list.AddOwn(own);
    list.AddCaseForms();
    const auto& words = list.Words();
    const auto value = [&](const std::string& word) {
        const auto found = words.find(word);
        return found == words.end() ? 0 : found->second;
    };
    const struct
    {
        const char* word;
        int value; // 0: not taken
    } cases[] = {
        {"color", 90},  // American at level 10
        {"colour", 85}, // the British spelling of the same level ranks below it
        {"centre", 60}, // ... above a rarer American word
        {"center", 65},
        {"arvo", 35},          // Australian at 60
        {"barbeque", 0},       // left out
        {"Barbeque", 0},       // ... with its case forms
        {"abortifacient", 30}, // level 70, no slip of a word taken
        {"calender", 0},       // level 70, one slip from "calendar"
        {"Gothenburg", 30},
        {"Agee", 0},       // a name one slip from "agree" would let "agee" pass the capitalised check
        {"McAlister", 30}, // typed only as written
        {"LLC", 0},        // level 95
        {"BSc", 50},       // a word of one's own
        {"Pty", 50},
        {"PTY", 50},
        {"amazement", 0}, // level 80
        {"Agnetha", 0},
        {"Color", 90}, // every word capitalised and in capitals
        {"COLOUR", 85},
        {"ABORTIFACIENT", 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, value(c.word)) << c.word;
    }
}

TEST(ScowlWordListTest, AFolderWithoutListsFails)
{
    const TempFolder empty;
    CScowlWordList list;
    EXPECT_THROW(list.Read(empty.Path(), {60, 70}), std::runtime_error);
}
