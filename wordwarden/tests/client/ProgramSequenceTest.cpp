// The program's sequence against the shipped database, from a client built apart from the library.
#include "../TempFolder.h"
#include "Wordwarden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace NsLexaSDK;

namespace {

const std::string ShippedDatabase = QUILL_PROGRAM_DIR "/LDB";
constexpr int Shown = 15;

std::string Lower(std::string word)
{
    for (char& c : word) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}

std::string Capitalised(std::string word)
{
    word = Lower(word);
    word[0] = (word[0] >= 'a' && word[0] <= 'z') ? static_cast<char>(word[0] - 'a' + 'A') : word[0];
    return word;
}

struct Answer
{
    bool known = false;
    std::vector<std::string> suggestions;
};

// One word as the program checks it: a checker of its own, the three case forms, then the list.
Answer CheckAsTheProgramDoes(IDestructible* db, const std::string& word)
{
    Answer answer;
    ISpellCheck* checker = CreateWordwarden(db, 0);
    ICandidates* list = nullptr;
    for (const std::string& form : {Lower(word), Capitalised(word), word}) {
        if (list) {
            list->Destroy();
            list = nullptr;
        }
        if (checker->Check(form.c_str(), &list) == CHECK_KNOWN) {
            answer.known = true;
            break;
        }
    }
    if (list) {
        list->Destroy();
        list = nullptr;
    }
    if (!answer.known) {
        checker->Check(word.c_str(), &list);
        for (const void* cursor = list->First(); cursor && answer.suggestions.size() < Shown;) {
            const char* text = nullptr;
            cursor = list->Next(cursor, &text, nullptr);
            answer.suggestions.emplace_back(text);
        }
        list->Destroy();
    }
    checker->Destroy();
    return answer;
}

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
        const Answer answer = CheckAsTheProgramDoes(db, c.typed);
        EXPECT_EQ(c.known, answer.known) << c.typed;
        if (c.first) {
            ASSERT_FALSE(answer.suggestions.empty()) << c.typed;
            EXPECT_EQ(c.first, answer.suggestions.front()) << c.typed;
        }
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
    EXPECT_FALSE(CheckAsTheProgramDoes(before, "Quillmark").known);
    before->Destroy();
    // What the suggestion dialog appends when the user adds a word.
    std::ofstream(copy + "/Wordwarden/user.src", std::ios::app) << "\nQuillmark\t100";
    IDestructible* after = LoadWordwardenDB(copy.c_str());
    EXPECT_TRUE(CheckAsTheProgramDoes(after, "Quillmark").known);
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
