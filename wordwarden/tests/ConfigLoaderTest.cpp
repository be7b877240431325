/*
 * Tests the loader of config.dat: which key a lookup finds, how values are altered, how bad lines
 * are reported and how folder paths are joined. Tests write their files into a temporary folder,
 * run Init on it and then query by key. The loader's state is checked too, since a failed load
 * must leave it closed.
 */
#include "LexaConfigLoader.h"
#include "LexaFileException.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

using namespace NsLexaSDK;

namespace {

// One file and one lookup in it; a nonzero prefixed asks for the folder in front of the value.
struct LookupCase
{
    const char* name;
    std::string file;
    const char* key;
    const char* suffix;
    int prefixed;
    std::optional<std::string> expected; // nullopt: not found; "@" stands for the folder
};

} // namespace

TEST(LexaConfigLoaderTest, LooksUpValuesAsWritten)
{
    // Without a suffix the bare key is tried, then its _DEFAULT form. With suffix "EN", K_EN comes
    // first and K_DEFAULT next, but never plain K. Only the first '=' splits a line, so "K=a=b"
    // gives "a=b", and blanks around it belong to key and value.
    const LookupCase cases[] = {
        {"dot slash dropped", "WORDWARDEN_SUBDIR=./x\n", "WORDWARDEN_SUBDIR", nullptr, 0, "x"},
        {"prefixed", "WORDWARDEN_SUBDIR=./x\n", "WORDWARDEN_SUBDIR", nullptr, 1, "@x"},
        {"dot slash alone", "K=./\n", "K", nullptr, 0, ""},
        {"empty value", "K=\n", "K", nullptr, 0, ""},
        {"blanks kept", "k = v\n", "k ", nullptr, 0, " v"},
        {"blank key is not the bare key", "k = v\n", "k", nullptr, 0, std::nullopt},
        {"first of a duplicate key", "K=first\nK=second\n", "K", nullptr, 0, "first"},
        {"default fallback", "WORDWARDEN_SUBDIR_DEFAULT=sub\n", "WORDWARDEN_SUBDIR", nullptr, 0, "sub"},
        {"suffix first", "K_EN=en\nK_DEFAULT=d\n", "K", "EN", 0, "en"},
        {"suffix falls back", "K_DEFAULT=d\n", "K", "FR", 0, "d"},
        {"suffix never matches bare key", "K=bare\n", "K", "EN", 0, std::nullopt},
        {"case matters", "Key=v\n", "KEY", nullptr, 0, std::nullopt},
        {"CRLF lines", "# note\r\n\r\nK=v\r\nL=w\r\n", "K", nullptr, 0, "v"},
        {"CRLF last line", "K=v\r\nL=w\r\n", "L", nullptr, 0, "w"},
        {"last line without break", "K=v\nL=w", "L", nullptr, 0, "w"},
        {"equals inside value", "K=a=b\n", "K", nullptr, 0, "a=b"},
        {"only comments", "# a\n\n#b\n", "K", nullptr, 0, std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("config.dat", c.file);
        LexaConfigLoader loader;
        loader.Init(folder.Path().c_str());
        const char* value = loader.Lookup(c.key, c.suffix, c.prefixed);
        // A missing key gives null, whereas an empty value is found and gives an empty string.
        if (!c.expected) {
            EXPECT_EQ(nullptr, value);
            continue;
        }
        ASSERT_NE(nullptr, value);
        std::string expected = *c.expected;
        if (expected.starts_with("@")) {
            // No separator is added, so "@x" means the folder path followed directly by "x".
            expected = folder.Path() + expected.substr(1);
        }
        EXPECT_EQ(expected, value);
    }
}

TEST(LexaConfigLoaderTest, ReportsMalformedLinesWithTheEntryCount)
{
    struct Case
    {
        std::string file;
        std::string line;
        // Counts the different keys read so far plus one, not the lines of the file. In the first
        // case the bad line is the fourth, but only K came before it, giving 2. In the last case A
        // counts once and B once, giving 3.
        int number;
    } cases[] = {
        {"# one\n# two\nK=v\nno equals\n", "no equals", 2},
        {"=value\n", "=value", 1},
        {"A=1\nA=2\nB=3\nbad\r\n", "bad", 3},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.Write("config.dat", c.file);
        LexaConfigLoader loader;
        try {
            loader.Init(folder.Path().c_str());
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const CLexaFileException& e) {
            EXPECT_EQ("Incorrect format of line:\n" + c.line + "\nFile " + path + ", line " +
                          std::to_string(c.number) + "\nThrown at LexaConfigLoader, " +
                          std::to_string(e.GetSourceLine()),
                      e.GetDescription());
        }
        EXPECT_EQ(CLoaderBase::Closed, loader.GetState());
    }
}

TEST(LexaConfigLoaderTest, FolderForms)
{
    TempFolder folder;
    folder.Write("db/config.dat", "K=plain\n");
    // On POSIX a backslash is an ordinary character, so this is a file in the outer folder whose
    // name contains one. Init adds '/' to a bare "db" but nothing after a trailing backslash, and
    // so reaches this file.
    folder.Write("db\\config.dat", "K=backslash\n");
    const std::string db = folder.File("db");
    LexaConfigLoader plain;
    plain.Init(db.c_str());
    EXPECT_STREQ("plain", plain.Lookup("K", nullptr, 0));
    EXPECT_EQ(db + "/plain", std::string(plain.Lookup("K", nullptr, 1)));
    LexaConfigLoader backslash;
    backslash.Init((db + "\\").c_str());
    EXPECT_STREQ("backslash", backslash.Lookup("K", nullptr, 0));
    // An empty path means the current directory, so the process has to stand in db for the last
    // lookup.
    ASSERT_EQ(0, chdir(db.c_str()));
    LexaConfigLoader current;
    current.Init("");
    EXPECT_STREQ("./plain", current.Lookup("K", nullptr, 1));
}

TEST(LexaConfigLoaderTest, StatesAndRefusals)
{
    TempFolder folder;
    LexaConfigLoader loader;
    EXPECT_EQ(CLoaderBase::Closed, loader.GetState());
    EXPECT_THROW(loader.Init(nullptr), CLexaException);
    try {
        // The folder has no config.dat yet. The same loader must still load normally once the file
        // is written.
        loader.Init(folder.Path().c_str());
        ADD_FAILURE();
    } catch (const CLexaFileException& e) {
        EXPECT_TRUE(
            std::string(e.GetDescription())
                .starts_with("Error occured during file opening\nFile " + folder.Path() + "config.dat\n"));
    }
    folder.Write("config.dat", "K=v\n");
    loader.Init(folder.Path().c_str());
    EXPECT_EQ(CLoaderBase::Loaded, loader.GetState());
    EXPECT_THROW(loader.Lookup(nullptr, nullptr, 0), CLexaException);
    loader.Close(false);
    EXPECT_EQ(CLoaderBase::Closed, loader.GetState());
    // After Close a lookup finds nothing but does not throw, unlike the null key above.
    EXPECT_EQ(nullptr, loader.Lookup("K", nullptr, 0));
}
