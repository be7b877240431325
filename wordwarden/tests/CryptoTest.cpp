/*
 * Checks the text cipher on raw buffers, then the two readers that turn file contents into lines.
 * The buffer tests encipher in place and decipher with a second object under the same key. The
 * CCryptoTextFile tests load small files, take their lines one at a time and may save them under
 * another name. The CCryptoStream tests open a plain path and show when the lines come from the
 * enciphered copy beside it, whose name is the path plus "_c".
 */
#include "CryptoStream.h"
#include "CryptoTextFile.h"
#include "LexaException.h"
#include "TempFolder.h"
#include "TextCipher.h"
#include "TextFileEncipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

using namespace NsLexaSDK;

namespace {

const unsigned char Key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Copies each line as it is handed out, so the result does not depend on how long the returned
// pointer stays valid. The call uses up the remaining lines of the file.
std::vector<std::string> LinesOf(CCryptoTextFile& file)
{
    std::vector<std::string> lines;
    char* line = nullptr;
    while (file.GetLine(&line)) {
        lines.emplace_back(line);
    }
    return lines;
}

// Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which does not
// compile in a function returning a vector.
std::vector<std::string> StreamLines(const std::string& path)
{
    CCryptoStream stream;
    EXPECT_TRUE(stream.Open(path.c_str()));
    std::vector<std::string> lines;
    std::string line;
    while (stream.ReadLine(line)) {
        lines.push_back(line);
    }
    EXPECT_TRUE(stream.AtEnd());
    return lines;
}

} // namespace

TEST(TextCipherTest, RoundTripsAnyLength)
{
    std::vector<std::size_t> sizes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1 << 20};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string plain = RandomBytes(size, static_cast<unsigned>(size));
        std::string bytes = plain;
        CTextCipher cipher;
        ASSERT_TRUE(cipher.SetKey(Key, sizeof Key));
        ASSERT_TRUE(cipher.Encipher(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
        // With 0 bytes both strings are equal by necessity, and for one to three bytes the test
        // makes no demand; from four on the enciphered bytes must differ.
        if (size >= 4) {
            EXPECT_NE(plain, bytes);
        }
        CTextCipher decipher;
        ASSERT_TRUE(decipher.SetKey(Key, sizeof Key));
        ASSERT_TRUE(decipher.Decipher(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
        EXPECT_EQ(plain, bytes);
    }
}

TEST(TextCipherTest, KeyLengthsAndArguments)
{
    CTextCipher cipher;
    // As long as the largest length tried, so 49 is refused for its length alone, while 2 and 48
    // are the shortest and longest lengths shown to be accepted.
    unsigned char key[49] = {};
    EXPECT_FALSE(cipher.SetKey(nullptr, 16));
    EXPECT_FALSE(cipher.SetKey(key, 1));
    EXPECT_FALSE(cipher.SetKey(key, 49));
    EXPECT_TRUE(cipher.SetKey(key, 2));
    EXPECT_TRUE(cipher.SetKey(key, 48));
    EXPECT_TRUE(cipher.Encipher(nullptr, 0));
    EXPECT_FALSE(cipher.Encipher(nullptr, 4));
    EXPECT_FALSE(cipher.Decipher(nullptr, 1));
}

TEST(CryptoTextFileTest, SplitsLinesAtEveryBreak)
{
    const struct
    {
        // Either order of the two break characters counts as one break, but a repeated character
        // counts as two: "a\n\nb\n" gives a, an empty line and b. A zero byte also ends a line,
        // and a break at the end adds no empty line after it.
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {std::string("a\0b", 3), {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempFolder folder;
        CCryptoTextFile file;
        file.SetFileName(folder.Write("t.txt", c.content).c_str());
        ASSERT_TRUE(file.Load(false));
        EXPECT_EQ(c.lines, LinesOf(file));
        char* line = nullptr;
        EXPECT_FALSE(file.GetLine(&line));
    }
}

TEST(CryptoTextFileTest, SavesBackTheBreaksItRead)
{
    const struct
    {
        std::string content;
        // Mixed breaks are refused, and so is "one\r\ntwo", whose last line has no break, while a
        // text with no break at all saves.
        bool saves;
    } cases[] = {
        {"one\ntwo\n", true},    {"one\r\ntwo\r\n", true}, {"one\rtwo\r", true},
        {"one\ntwo\r\n", false}, {"one\r\ntwo", false},    {"no break", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempFolder folder;
        const std::string path = folder.Write("t.txt", c.content);
        CCryptoTextFile file;
        file.SetFileName(path.c_str());
        ASSERT_TRUE(file.Load(false));
        LinesOf(file);
        file.SetFileName(folder.File("out.txt").c_str());
        EXPECT_EQ(c.saves, file.Save(false));
        if (c.saves) {
            EXPECT_EQ(c.content, TempFolder::Read(folder.File("out.txt")));
        } else {
            const char* error = nullptr;
            file.GetLastError(&error);
            EXPECT_EQ("Can't save file. Format of text breaks not recognized." + folder.File("out.txt"),
                      error);
        }
    }
}

TEST(CryptoTextFileTest, FailuresNameTheFile)
{
    TempFolder folder;
    CCryptoTextFile file;
    file.SetFileName(folder.File("missing").c_str());
    EXPECT_FALSE(file.Load(false));
    const char* error = nullptr;
    file.GetLastError(&error);
    EXPECT_EQ("Cant open file." + folder.File("missing"), error);
    // The parent folder does not exist, so the file cannot be created. The new message must
    // replace the one left by Load.
    file.SetFileName(folder.File("no/such/folder").c_str());
    EXPECT_FALSE(file.Save(false));
    file.GetLastError(&error);
    EXPECT_EQ("Cant open/create file." + folder.File("no/such/folder"), error);
}

TEST(CryptoTextFileTest, SurvivesASecondLoad)
{
    TempFolder folder;
    CCryptoTextFile file;
    file.SetFileName(folder.Write("a.txt", "first\nsecond\n").c_str());
    ASSERT_TRUE(file.Load(false));
    char* line = nullptr;
    // Leaves "second" unread; the next Load must drop it along with the reading position.
    ASSERT_TRUE(file.GetLine(&line));
    file.SetFileName(folder.Write("b.txt", "other\n").c_str());
    ASSERT_TRUE(file.Load(false));
    EXPECT_EQ(std::vector<std::string>{"other"}, LinesOf(file));
}

TEST(CryptoStreamTest, EncipheredTwinRoundTripsEveryBreakStyle)
{
    const char* breaks[] = {"\n", "\r\n", "\r", "\n\r"};
    const std::size_t sizes[] = {0, 1, 5, 9, 1 << 20};
    for (const char* lineBreak : breaks) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(testing::Message() << size << " bytes of lines, break " << int(lineBreak[0]));
            std::vector<std::string> lines;
            std::string content;
            std::mt19937 random(static_cast<unsigned>(size));
            // The size is a lower limit: whole lines of 0 to 69 letters are added until it is
            // reached, and size 0 gives an empty file.
            while (content.size() < size) {
                std::string line(random() % 70, 'a');
                for (char& c : line) {
                    c = static_cast<char>('a' + random() % 26);
                }
                lines.push_back(line);
                content += line + lineBreak;
            }
            TempFolder folder;
            const std::string path = folder.Write("errorfreq.conf", content);
            Tools::EncipherToTwin(path);
            // An empty text is compared with "x" instead, since its twin may be empty too.
            EXPECT_NE(content.empty() ? "x" : content, TempFolder::Read(path + "_c"));
            // With the plain file gone, the lines below can only come from the twin, though the
            // plain path is still the one opened.
            std::filesystem::remove(path);
            EXPECT_EQ(lines, StreamLines(path));
        }
    }
}

TEST(CryptoStreamTest, PrefersTheTwinAndFallsBack)
{
    TempFolder folder;
    const std::string path = folder.Write("data.conf", "plain\n");
    EXPECT_EQ(std::vector<std::string>{"plain"}, StreamLines(path));
    folder.Write("twin.conf", "twin\n");
    Tools::EncipherToTwin(folder.File("twin.conf"));
    std::filesystem::rename(folder.File("twin.conf_c"), path + "_c");
    EXPECT_EQ(std::vector<std::string>{"twin"}, StreamLines(path));
    std::filesystem::remove(path + "_c");
    // The link's name exists in the folder but leads nowhere, so opening it fails and the reader
    // has to fall back to the plain file.
    std::filesystem::create_symlink(folder.File("nowhere"), path + "_c");
    EXPECT_EQ(std::vector<std::string>{"plain"}, StreamLines(path));

    CCryptoStream stream;
    EXPECT_FALSE(stream.Open(folder.File("absent").c_str()));
    std::string line = "kept";
    EXPECT_FALSE(stream.ReadLine(line));
    EXPECT_EQ("kept", line);
    EXPECT_THROW(stream.Open(nullptr), CLexaException);
}
