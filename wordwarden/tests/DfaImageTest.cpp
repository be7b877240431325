/*
 * Builds automaton images in memory and checks what CDfaImage makes of them: word lookup, single
 * steps, label listing and the refusal of malformed bytes. Well-formed automata are state vectors
 * passed through CDfaWriter, while most damaged images are put together byte by byte. A word's
 * value is the sum of the addends on the arcs taken plus the final value of the last state, and 0
 * is the answer for a word that is not there. The compiler tests feed CWordListCompiler with words
 * and check both its states and its refusals.
 */
#include "DfaImage.h"

#include "DfaWriter.h"
#include "WordListCompiler.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>

using namespace NsLexaSDK;
using Tools::DfaState;

namespace {

bool LoadImage(CDfaImage& image, const std::string& bytes)
{
    std::istringstream in(bytes);
    return image.Load(in);
}

// The words a = 1, ab = 5, ac = 7 and b = 2 over one layout; with addends the values are spread over
// the arcs, without them they sit in the final values.
std::vector<DfaState> SmallAutomaton(DfaState::Layout layout, bool addends)
{
    std::vector<DfaState> states(5);
    for (DfaState& state : states) {
        state.layout = layout;
    }
    // With addends, ab is 1 + 3 + 1 = 5 and ac is 1 + 6 + 0 = 7; without them each arc adds 0 and
    // the final values alone are 1, 5, 7 and 2.
    const int a = addends ? 1 : 0;
    states[0].arcs = {{'a', 1, a}, {'b', 4, 0}};
    states[1] = {true, 1 - a, {{'b', 2, addends ? 3 : 0}, {'c', 3, addends ? 6 : 0}}, layout};
    states[2] = {true, addends ? 1 : 5, {}, DfaState::Layout::List};
    states[3] = {true, addends ? 0 : 7, {}, DfaState::Layout::List};
    states[4] = {true, 2, {}, DfaState::Layout::List};
    return states;
}

// The returned count, not a terminator, sets the length of the string. The len argument must not
// exceed the 256 bytes of the buffer.
std::string Labels(const CDfaImage& image, const void* state, int len = 256)
{
    char labels[256];
    return std::string(labels, static_cast<std::size_t>(image.GetTransitions(state, labels, len)));
}

} // namespace

TEST(DfaImageTest, LooksUpInEveryLayout)
{
    for (const auto layout : {DfaState::Layout::List, DfaState::Layout::Range}) {
        for (const bool addends : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "range " << (layout == DfaState::Layout::Range) << " addends " << addends);
            CDfaImage image;
            ASSERT_TRUE(LoadImage(image, Tools::CDfaWriter::Image(SmallAutomaton(layout, addends))));
            const struct
            {
                const char* word;
                int value;
            } words[] = {{"a", 1},  {"ab", 5},  {"ac", 7}, {"b", 2},   {"", 0},
                         {"aa", 0}, {"abc", 0}, {"c", 0},  {"\xFF", 0}};
            for (const auto& w : words) {
                EXPECT_EQ(w.value, image.Lookup(w.word, "")) << w.word;
            }
            // The second argument lists characters that end the word: "ab-x" stops at the dash and
            // gives the value of ab.
            EXPECT_EQ(5, image.Lookup("ab-x", "-"));
            EXPECT_EQ(1, image.Lookup("a b", " -"));
            EXPECT_EQ(0, image.Lookup(nullptr, ""));
            EXPECT_EQ(0, image.Lookup("a", nullptr));

            const void* state = image.StartState();
            int sum = 0;
            image.Step(state, 'a', sum);
            EXPECT_EQ("bc", Labels(image, state));
            EXPECT_EQ("b", Labels(image, state, 1));
            image.Step(state, 'c', sum);
            // A step on 0 ends the word: it adds the final value and leaves no state. With addends
            // the sum runs 1, 7, 7 over the three steps, without them 0, 0, 7.
            image.Step(state, 0, sum);
            EXPECT_EQ(nullptr, state);
            EXPECT_EQ(7, sum);
            state = image.StartState();
            image.Step(state, 'z', sum);
            EXPECT_EQ(nullptr, state);
            EXPECT_EQ(0, sum);
        }
    }
}

TEST(DfaImageTest, RangeAndListDetails)
{
    // A range state over b..e with no slot for c; a list state with a repeated label and one with none.
    std::vector<DfaState> states(4);
    states[0] = {false, 0, {{'b', 1, 0}, {'d', 2, 0}, {'e', 3, 0}}, DfaState::Layout::Range};
    states[1] = {true, 10, {{'x', 3, 1}, {'x', 2, 5}}, DfaState::Layout::List};
    states[2] = {true, 20, {}, DfaState::Layout::List};
    states[3] = {true, 30, {}, DfaState::Layout::List};
    CDfaImage image;
    ASSERT_TRUE(LoadImage(image, Tools::CDfaWriter::Image(states)));
    EXPECT_EQ("bde", Labels(image, image.StartState()));
    for (const char* absent : {"a", "c", "f"}) {
        EXPECT_EQ(0, image.Lookup(absent, "")) << absent;
    }
    EXPECT_EQ(20, image.Lookup("d", ""));
    // The first x gives 1 + 30 = 31; the second would give 5 + 20 = 25.
    EXPECT_EQ(31, image.Lookup("bx", "")) << "the first of two equal labels wins";
    const void* noTransitions = nullptr;
    int sum = 0;
    noTransitions = image.StartState();
    image.Step(noTransitions, 'd', sum);
    EXPECT_EQ("", Labels(image, noTransitions));
    EXPECT_EQ(0, image.GetTransitions(nullptr, nullptr, 4));
}

TEST(DfaImageTest, ValuesWrapInsteadOfOverflowing)
{
    std::vector<DfaState> states(2);
    states[0].arcs = {{'a', 1, INT_MAX}};
    states[1] = {true, INT_MAX, {}, DfaState::Layout::List};
    CDfaImage image;
    ASSERT_TRUE(LoadImage(image, Tools::CDfaWriter::Image(states)));
    // INT_MAX taken twice is 4294967294, which is 2^32 - 2 and reads as -2 in 32 bits.
    EXPECT_EQ(-2, image.Lookup("a", ""));
}

TEST(DfaImageTest, EmptyStateArea)
{
    CDfaImage image;
    // The explicit length keeps the zero bytes of the size field; a string built from the literal
    // alone would end after the four letters.
    ASSERT_TRUE(LoadImage(image, std::string("CDFA\0\0\0\0", 8)));
    EXPECT_EQ(nullptr, image.StartState());
    EXPECT_EQ(0, image.Lookup("", ""));
    EXPECT_FALSE(LoadImage(image, std::string("CDFA\0\0\0\0", 8))) << "an image loads once";
}

TEST(DfaImageTest, RefusesDamagedImages)
{
    // Puts the true length in front, in the machine's own byte order, so that the damage under
    // test lies in the state area and not in the header.
    auto image = [](std::string area) {
        std::string bytes = "CDFA";
        const auto size = static_cast<std::uint32_t>(area.size());
        bytes.append(reinterpret_cast<const char*>(&size), 4);
        return bytes + area;
    };
    auto int32 = [](std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const std::string good = Tools::CDfaWriter::Image(SmallAutomaton(DfaState::Layout::List, true));
    const struct
    {
        // Targets are byte offsets from the start of the area. A list state with one arc takes 2 +
        // 1 + 4 = 7 bytes, so target 7 is the first one past the end; in the last case a second
        // state is appended there, and the damage is in that state.
        const char* name;
        std::string bytes;
    } cases[] = {
        {"wrong magic", "CDFB" + good.substr(4)},
        {"no size", "CDFA\1\0"},
        {"area shorter than declared", good.substr(0, good.size() - 1)},
        {"negative size", "CDFA" + int32(-5)},
        {"size far beyond the file", "CDFA" + int32(INT_MAX) + "\x05\x00"},
        {"header cut after the flags", image("\x02")},
        {"final value cut", image(std::string("\x07\x01\x00", 3))},
        {"entries beyond the end", image(std::string("\x05\x02", 2) + "a" + int32(0))},
        {"list target beyond the end", image(std::string("\x05\x01", 2) + "a" + int32(7))},
        {"list target negative", image(std::string("\x05\x01", 2) + "a" + int32(-1))},
        {"range target beyond the end", image(std::string("\x04\x01", 2) + "a" + int32(100))},
        {"range labels past 255", image(std::string("\x04\x02\xFF", 3) + int32(-1) + int32(-1))},
        {"reachable state damaged",
         image(std::string("\x05\x01", 2) + "a" + int32(7) + std::string("\x05\x09", 2))},
    };
    for (const auto& c : cases) {
        CDfaImage refused;
        EXPECT_FALSE(LoadImage(refused, c.bytes)) << c.name;
        EXPECT_EQ(nullptr, refused.StartState()) << c.name;
    }
    // Images not laid out state after state, as the writer lays them out, are checked by what can
    // be reached from the start.
    const struct
    {
        const char* name;
        std::string bytes;
    } harmless[] = {
        {"an empty slot and unreachable bytes",
         image(std::string("\x04\x01", 2) + "a" + int32(-1) + "\xFF\xFF")},
        {"an unreachable state pointing outside",
         image(std::string("\x05\x00", 2) + std::string("\x05\x01", 2) + "b" + int32(100))},
        {"a target inside another state's bytes",
         image(std::string("\x05\x01", 2) + "a" + int32(8) + std::string("\x07\0\0\0\0\0\0", 7))},
    };
    // In the last case the first state fills bytes 0 to 6 and the second begins at 7, so target 8
    // falls inside the second one and the image still has to load.
    for (const auto& c : harmless) {
        CDfaImage tolerated;
        EXPECT_TRUE(LoadImage(tolerated, c.bytes)) << c.name;
    }
    CDfaImage tolerated;
    EXPECT_FALSE(tolerated.LoadFromFile("/nonexistent/words.bin"));
    EXPECT_FALSE(tolerated.LoadFromFile(nullptr));
}

TEST(WordListCompilerTest, CompilesAMinimalAutomaton)
{
    Tools::CWordListCompiler compiler;
    // Words are listed in the ascending byte order that Add demands. The three stems can share the
    // states behind their first letter because their endings carry equal values; the accented word
    // ends with 9 and needs a final state of its own.
    const std::vector<std::pair<std::string, int>> words = {
        {"bat", 3}, {"bats", 1}, {"cat", 3}, {"cats", 1}, {"hat", 3}, {"hats", 1}, {"\xE9t\xE9", 9}};
    for (const auto& [word, value] : words) {
        compiler.Add(word, value);
    }
    const std::vector<DfaState> states = compiler.Finish();
    EXPECT_FALSE(states[0].final);
    // start, "?" after b/c/h, "a", "t" (final 3), "s" (final 1), and the path of the accented word.
    EXPECT_EQ(5u + 3u, states.size());
    CDfaImage image;
    ASSERT_TRUE(LoadImage(image, Tools::CDfaWriter::Image(states)));
    for (const auto& [word, value] : words) {
        EXPECT_EQ(value, image.Lookup(word.c_str(), "")) << word;
    }
    for (const char* absent : {"ba", "bat_", "rat", "batss", "\xE9t"}) {
        EXPECT_EQ(0, image.Lookup(absent, "")) << absent;
    }
}

TEST(WordListCompilerTest, RefusesUnsortedAndEmptyWords)
{
    Tools::CWordListCompiler compiler;
    EXPECT_THROW(compiler.Add("", 1), std::invalid_argument);
    compiler.Add("b", 1);
    EXPECT_THROW(compiler.Add("a", 1), std::invalid_argument);
    EXPECT_THROW(compiler.Add("b", 1), std::invalid_argument);
    // Bytes are ordered as unsigned: \x80 is 128 and follows b, which is 98, whereas as a signed
    // char it would be -128 and be refused. The call also shows that the refusals above leave the
    // compiler usable.
    compiler.Add("\x80", 1);
}
