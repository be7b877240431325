// Built apart from the library: only the public header and libWordwarden.so.
#include "../TempFolder.h"
#include "Wordwarden.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace NsLexaSDK;

namespace {

const std::string Banner = "Wordwarden: 3.0.0.17\nDunmar: 2.0.0.13\n";

std::string Version(const std::string& path)
{
    char buffer[512] = {};
    // One call must fit the text and its closing zero into the 512 bytes. The buffer starts
    // zeroed, so it reads as an empty string if nothing is written.
    EXPECT_TRUE(GetWordwardenVersion(buffer, sizeof buffer, path.c_str()));
    return buffer;
}

} // namespace

TEST(ClientBoundaryTest, CatchesTheLibraryFileExceptionByItsOwnType)
{
    TempFolder folder;
    try {
        // The folder has no config.dat, so the call throws even though no buffer is given to fill.
        GetWordwardenVersion(nullptr, 0, folder.Path().c_str());
        ADD_FAILURE();
    } catch (const CLexaFileException& e) {
        // The line number comes from the exception itself, so the test fixes the layout of the
        // text but not the place of the throw.
        EXPECT_EQ("Error occured during file opening\nFile " + folder.Path() +
                      "config.dat\nThrown at LexaConfigLoader, " + std::to_string(e.GetSourceLine()),
                  std::string(e.GetDescription()));
        EXPECT_STREQ("LexaConfigLoader", e.GetSourceFile());
        EXPECT_STREQ("Unknown error", e.GetCategory());
    }
}

TEST(ClientBoundaryTest, CatchesEveryFailureAsTheBaseException)
{
    TempFolder folder;
    bool caught = false;
    try {
        GetWordwardenVersion(nullptr, 0, nullptr);
    } catch (const CLexaBaseException& e) {
        caught = true;
        EXPECT_TRUE(std::string(e.GetDescription()).starts_with("Invalid function argument"));
        EXPECT_NE(nullptr, dynamic_cast<const CLexaException*>(&e));
    }
    // Without this flag the test would pass when nothing is thrown, because the checks above sit
    // inside the handler.
    EXPECT_TRUE(caught);
    caught = false;
    try {
        CFSMDictionary dictionary(folder.File("words.bin").c_str());
    } catch (const CLexaException& e) {
        caught = true;
        EXPECT_TRUE(std::string(e.GetDescription())
                        .starts_with("Unable to load automaton " + folder.File("words.bin")));
        EXPECT_STREQ("Dictionary", e.GetSourceFile());
    }
    EXPECT_TRUE(caught);
}

TEST(ClientBoundaryTest, ReleasesALibraryDictionaryThroughDestroy)
{
    TempFolder folder;
    // The smallest automaton: a start state with no transitions.
    const std::string image("CDFA\x02\x00\x00\x00\x05\x00", 10);
    CFSMDictionary* dictionary = new CFSMDictionary(folder.Write("words.bin", image).c_str());
    EXPECT_EQ(0, dictionary->FindWord("a"));
    EXPECT_NE(nullptr, dictionary->BeginVoid());
    dictionary->Destroy();
}

TEST(ClientBoundaryTest, VersionText)
{
    TempFolder folder;
    folder.Write("config.dat", "# the database lives in a sub-folder\nWORDWARDEN_SUBDIR=./db\n");
    EXPECT_EQ(Banner, Version(folder.Path())) << "no version.txt, no third line";
    folder.Write("db/version.txt", "English 2020.12\r\nignored\n");
    // Only the first line of version.txt is used, and its "\r\n" arrives as a single "\n".
    const std::string text = Banner + "English 2020.12\n";
    EXPECT_EQ(text, Version(folder.Path()));

    // The text is copied only if its closing zero fits too. Here it has 54 characters: a buffer of
    // 54 is left alone, one of 55 gets text and zero, and both calls return true.
    std::string exact(text.size(), '#');
    EXPECT_TRUE(GetWordwardenVersion(exact.data(), static_cast<int>(exact.size()), folder.Path().c_str()));
    EXPECT_EQ(std::string(text.size(), '#'), exact) << "a buffer exactly as long as the text stays untouched";
    std::string longer(text.size() + 1, '#');
    EXPECT_TRUE(GetWordwardenVersion(longer.data(), static_cast<int>(longer.size()), folder.Path().c_str()));
    EXPECT_EQ(text + '\0', longer);
    EXPECT_TRUE(GetWordwardenVersion(nullptr, 1000, folder.Path().c_str()));

    folder.Write("db/version.txt", "");
    EXPECT_EQ(Banner + "\n", Version(folder.Path())) << "an empty version.txt gives an empty third line";
    folder.Write("config.dat", "# only comments\n\n");
    folder.Write("version.txt", "flat\n");
    EXPECT_EQ(Banner + "flat\n", Version(folder.Path())) << "without the key the folder itself";
}
