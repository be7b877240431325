/*
 * Checks three implementations of IDictionary on a small vocabulary: the compiled main list, the
 * user's text file and the composite that joins them. A walk starts at Begin and moves by Next,
 * carrying a state with two pointers; in the composite the first is the position in the main
 * dictionary and the second the position in the user's. Either pointer can become null while the
 * other goes on. Separate tests cover the parsing of user files and the texts of the errors raised
 * for files that cannot be used.
 */
#include "CompositeDictionary.h"
#include "DfaWriter.h"
#include "FSMDictionary.h"
#include "LexaFileException.h"
#include "TempFolder.h"
#include "UserDictionary.h"
#include "WordListCompiler.h"

#include <gtest/gtest.h>

using namespace NsLexaSDK;

namespace {

// Words must come in ascending order without repeats, since CWordListCompiler refuses others. The
// file name is fixed, so a second call for the same folder would write to the same path.
std::string CompileWords(const TempFolder& folder, const std::vector<std::pair<std::string, int>>& words)
{
    Tools::CWordListCompiler compiler;
    for (const auto& [word, value] : words) {
        compiler.Add(word, value);
    }
    const std::string path = folder.File("words.bin");
    Tools::CDfaWriter::WriteFile(path, compiler.Finish());
    return path;
}

std::string Labels(const IDictionary& dictionary, const StateT<2>& state)
{
    char labels[256];
    return std::string(labels, static_cast<std::size_t>(dictionary.GetTransitions(state, labels, 256)));
}

// Goes on stepping after the walk has left the dictionary, so Next has to accept a state with no
// position, as the "cxa" check needs.
StateT<2> Walk(const IDictionary& dictionary, const std::string& prefix)
{
    StateT<2> state = dictionary.Begin();
    for (const char c : prefix) {
        dictionary.Next(&state, c);
    }
    return state;
}

// Main words can, car (3), cat (4); the user adds car (9), cab (2) and Zed (100).
class DictionaryTest : public testing::Test
{
protected:
    // The user text mixes spaces and tabs, indents a word and has no final line break, so the
    // fixture exercises the separators as well.
    DictionaryTest()
        : main(CompileWords(folder, {{"can", 3}, {"car", 3}, {"cat", 4}}).c_str())
        , user(folder.Write("user.src", "car 9\n\tcab\t2\nZed\t100").c_str())
        , composite(&main, &user)
    {}

    // The order of the members matters: they are built from top to bottom, so the folder exists
    // before the files are written into it and is destroyed last. The composite comes after the
    // two dictionaries whose addresses it takes.
    TempFolder folder;
    CFSMDictionary main;
    CUserDictionary user;
    CCompositeDictionary composite;
};

} // namespace

TEST_F(DictionaryTest, MainDictionaryWalks)
{
    EXPECT_EQ(4, main.FindWord("cat"));
    EXPECT_EQ(0, main.FindWord("ca"));
    EXPECT_EQ(0, main.FindWord("cats"));
    EXPECT_EQ(0, main.FindWord(nullptr));
    const StateT<2> ca = Walk(main, "ca");
    EXPECT_EQ(nullptr, ca.ptr[1]);
    EXPECT_EQ("nrt", Labels(main, ca));
    EXPECT_FALSE(main.IsFinalState(ca));
    EXPECT_TRUE(main.IsFinalState(Walk(main, "can")));
    EXPECT_TRUE(main.CheckEnding(ca, "t", 1));
    // The length decides how much text is read: with 1 only t is taken and cat is found, with 2
    // the ending is tx and there is no catx. Length 0 asks about the state itself.
    EXPECT_TRUE(main.CheckEnding(ca, "tx", 1));
    EXPECT_FALSE(main.CheckEnding(ca, "tx", 2));
    EXPECT_FALSE(main.CheckEnding(ca, "", 0));
    const StateT<2> gone = Walk(main, "cx");
    EXPECT_EQ(nullptr, gone.ptr[0]);
    EXPECT_FALSE(main.IsFinalState(gone));
    EXPECT_FALSE(main.CheckEnding(gone, "", 0));
    EXPECT_EQ("", Labels(main, gone));
    EXPECT_EQ(nullptr, Walk(main, "cxa").ptr[0]);
}

TEST_F(DictionaryTest, UserDictionaryWalks)
{
    EXPECT_EQ(9, user.FindWord("car"));
    EXPECT_EQ(2, user.FindWord("cab"));
    EXPECT_EQ(100, user.FindWord("Zed"));
    EXPECT_EQ(0, user.FindWord("zed"));
    EXPECT_EQ(0, user.FindWord("ca"));
    EXPECT_EQ(0, user.FindWord("cars"));
    const StateT<2> ca = Walk(user, "ca");
    EXPECT_EQ("rb", Labels(user, ca)) << "descending order";
    char two[1];
    EXPECT_EQ(1, user.GetTransitions(ca, two, 1));
    EXPECT_EQ('b', two[0]) << "the smallest label when the buffer is short";
    EXPECT_TRUE(user.CheckEnding(ca, "r", 1));
    EXPECT_FALSE(user.IsFinalState(ca));
    EXPECT_EQ(nullptr, Walk(user, "cz").ptr[0]);
}

TEST_F(DictionaryTest, CompositeJoinsBoth)
{
    EXPECT_EQ(9, composite.FindWord("car")) << "the larger value";
    EXPECT_EQ(4, composite.FindWord("cat"));
    EXPECT_EQ(2, composite.FindWord("cab"));
    EXPECT_EQ(0, composite.FindWord("cax"));
    const StateT<2> ca = Walk(composite, "ca");
    // The main dictionary gives n, r and t; the user's r is already among them, so only b is
    // appended.
    EXPECT_EQ("nrtb", Labels(composite, ca)) << "a shared label once, where the main dictionary has it";
    char three[3];
    EXPECT_EQ(3, composite.GetTransitions(ca, three, 3));
    EXPECT_TRUE(composite.CheckEnding(ca, "b", 1));
    EXPECT_TRUE(composite.CheckEnding(ca, "t", 1));
    const StateT<2> z = Walk(composite, "Ze");
    EXPECT_EQ(nullptr, z.ptr[0]) << "the walk left the main dictionary";
    EXPECT_NE(nullptr, z.ptr[1]);
    EXPECT_TRUE(composite.CheckEnding(z, "d", 1));
    EXPECT_TRUE(composite.IsFinalState(Walk(composite, "Zed")));

    // The user dictionary may be null; car then has the main value 3 instead of the user's 9.
    const CCompositeDictionary mainOnly(&main, nullptr);
    EXPECT_EQ(3, mainOnly.FindWord("car"));
    EXPECT_EQ(0, mainOnly.FindWord("cab"));
    EXPECT_EQ("nrt", Labels(mainOnly, Walk(mainOnly, "ca")));
}

TEST(UserDictionaryTest, ReadsPairs)
{
    // One character longer than the longest word kept in the last case. Its number must be skipped
    // with it, or "ok 1" would no longer be read as a pair.
    const std::string longWord(252, 'l');
    const struct
    {
        const char* name;
        std::string file;
        std::vector<std::pair<std::string, int>> values;
    } cases[] = {
        {"empty file", "", {{"car", 0}}},
        {"prefix of a later word", "car 5\ncart 3\n", {{"car", 5}, {"cart", 3}, {"ca", 0}}},
        {"later occurrence wins", "car 5\ncar 8\n", {{"car", 8}}},
        {"negative is not a word", "car -4\ncart 2", {{"car", -4}, {"cart", 2}}},
        {"appended by the program", "\nfirst\t100\nsecond\t100", {{"first", 100}, {"second", 100}}},
        {"CRLF lines", "one 1\r\ntwo 2\r\n", {{"one", 1}, {"two", 2}}},
        {"tokens too long to be words are skipped", longWord + " 5\nok 1\n", {{longWord, 0}, {"ok", 1}}},
        {"longest word kept", std::string(251, 'k') + " 6\n", {{std::string(251, 'k'), 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CUserDictionary user(folder.Write("user.src", c.file).c_str());
        for (const auto& [word, value] : c.values) {
            EXPECT_EQ(value, user.FindWord(word.c_str())) << word;
        }
    }
}

TEST(UserDictionaryTest, RefusedFiles)
{
    TempFolder folder;
    const std::string path = folder.Write("user.src", "car 5\ncart");
    // The description has to be checked too, which EXPECT_THROW does not offer; ADD_FAILURE marks
    // the case in which the constructor returns normally.
    try {
        CUserDictionary user(path.c_str());
        ADD_FAILURE();
    } catch (const CLexaFileException& e) {
        EXPECT_EQ("Invalid frequency for word cart\nFile " + path + "\nThrown at Dictionary, 35",
                  std::string(e.GetDescription()));
    }
    folder.Write("user.src", "car five\n");
    EXPECT_THROW(CUserDictionary(path.c_str()), CLexaFileException);
    try {
        CUserDictionary user(folder.File("missing.src").c_str());
        ADD_FAILURE();
    } catch (const CLexaFileException& e) {
        EXPECT_EQ("Error occured during file opening\nFile " + folder.File("missing.src") +
                      "\nThrown at Dictionary, 19",
                  std::string(e.GetDescription()));
    }
    try {
        CFSMDictionary missing(folder.File("words.bin").c_str());
        ADD_FAILURE();
    } catch (const CLexaException& e) {
        // Only the start of the description is compared, so what follows the path is left open.
        // Nothing in this test writes words.bin, so the load must fail.
        EXPECT_TRUE(std::string(e.GetDescription())
                        .starts_with("Unable to load automaton " + folder.File("words.bin")));
    }
}
