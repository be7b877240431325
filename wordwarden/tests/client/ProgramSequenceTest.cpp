// The program's sequence against the shipped database, from a client built apart from the library.
#include "../TempFolder.h"
#include "ProgramRequest.h"
#include "Wordwarden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
