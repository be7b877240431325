/*
 * Writes small errorfreq.conf files, loads each into a CMistyperDB and checks single cells and the
 * active flag of the four tables. The accepted files show how the header of a section, its rules
 * and its default work together. The refused files must raise a CLexaFileException that names the
 * file, and the last test reads a table back from its enciphered copy alone.
 */
#include "MistyperDB.h"

#include "LexaFileException.h"
#include "TempFolder.h"
#include "TextFileEncipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace NsLexaSDK;

namespace {

// The letters are unsigned so that a byte such as 0xE9 is 233 and not negative where char is
// signed.
struct CellCheck
{
    int table;
    unsigned char x;
    unsigned char y;
    int value;
};

struct TableCase
{
    const char* name;
    std::string file;
    std::vector<CellCheck> cells;
    std::vector<bool> active; // per table: skip, swap, change, insert
};

} // namespace

TEST(MistyperDBTest, HeadersAndRules)
{
    using T = CMistyperDB;
    // The order of lines counts: "active = NO" switches a table off ahead of the default, but
    // after it the line is read as a rule, fails and leaves the table on. "ab xy = 80" sets a-x,
    // a-y, b-x and b-y, and not x-a. Rules compete with each other and not with the default: 40
    // and 70 give 70, yet a lone 10 replaces the default 30. In the change table equal letters
    // start at 0 and not at the default.
    const TableCase cases[] = {
        {"inactive header",
         "@skip\nactive = NO\ndefault = 30\n",
         {{T::Skip, 'a', 'b', 30}},
         {false, false, false, false}},
        {"default first, active read as a bad rule",
         "@skip\ndefault = 30\nactive = NO\n",
         {{T::Skip, 'a', 'b', 30}, {T::Skip, 0, 0, 30}},
         {true, false, false, false}},
        {"rule over a cross product",
         "@insert\ndefault = 30\nab xy = 80\n",
         {{T::Insert, 'a', 'x', 80},
          {T::Insert, 'a', 'y', 80},
          {T::Insert, 'b', 'x', 80},
          {T::Insert, 'b', 'y', 80},
          {T::Insert, 'x', 'a', 30},
          {T::Insert, 'a', 'z', 30}},
         {false, false, false, true}},
        {"highest rule wins",
         "@skip\ndefault = 30\na x = 40\na x = 70\nb x = 70\nb x = 40\nc x = 10\n",
         {{T::Skip, 'a', 'x', 70}, {T::Skip, 'b', 'x', 70}, {T::Skip, 'c', 'x', 10}},
         {true, false, false, false}},
        {"diagonal cleared then set",
         "@change\ndefault = 30\na a = 50\n",
         {{T::Change, 'a', 'a', 50}, {T::Change, 'b', 'b', 0}, {T::Change, 'b', 'c', 30}},
         {false, false, true, false}},
        {"equals touching the number",
         "@swap\ndefault = 30\nab ba =90\n",
         {{T::Swap, 'a', 'b', 90}},
         {false, true, false, false}},
        {"equals touching the word",
         "@swap\ndefault = 30\nab ba= 90\n",
         {{T::Swap, 'a', 'b', 30}},
         {false, true, false, false}},
        {"lines before the first section",
         "junk line\nab\n\n@skip\ndefault = 5\n",
         {{T::Skip, 'q', 'r', 5}},
         {true, false, false, false}},
        {"no section at all", "nothing here\n", {{T::Skip, 'a', 'b', 0}}, {false, false, false, false}},
        {"default 255",
         "@skip\ndefault = 255\n@swap\ndefault = 255\n",
         {{T::Skip, 'a', 'b', 255}, {T::Swap, 'a', 'b', 255}},
         {false, true, false, false}},
        {"comments, CRLF and bytes above 0x7F",
         "@change\r\n# note\r\n\r\ndefault = 20\r\n\xE9 e = 60\r\n",
         {{T::Change, 0xE9, 'e', 60}},
         {false, false, true, false}},
        {"section read twice starts afresh",
         "@skip\ndefault = 30\na b = 90\n@skip\ndefault = 40\n",
         {{T::Skip, 'a', 'b', 40}},
         {true, false, false, false}},
        {"header ignores other words",
         "@skip\nweight = 5\ndefault = 12\n",
         {{T::Skip, 'a', 'b', 12}},
         {true, false, false, false}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The path is a temporary string, so its pointer is good for the constructor call and no
        // longer.
        const CMistyperDB db(folder.Write("errorfreq.conf", c.file).c_str());
        for (const CellCheck& cell : c.cells) {
            EXPECT_EQ(cell.value, db.Cell(cell.table, cell.x, cell.y))
                << cell.table << " " << cell.x << cell.y;
        }
        // Going through the whole set of tables also checks that sections absent from the file
        // stay inactive.
        for (int table = 0; table < CMistyperDB::TableCount; ++table) {
            EXPECT_EQ(c.active[static_cast<std::size_t>(table)], db.IsActive(table)) << "table " << table;
        }
    }
}

TEST(MistyperDBTest, RefusedFiles)
{
    // A section needs a default other than 0: "default = 0" is refused even when a rule follows,
    // and so is a header that ends without one. An unknown section name gives a message of its
    // own.
    const struct
    {
        std::string file;
        std::string message;
    } cases[] = {
        {"@typo\ndefault = 3\n", "Data parsing failed"},
        {"@skip\ndefault = 0\na b = 4\n", "Error occured during file reading"},
        {"@skip\nactive = NO\n", "Error occured during file reading"},
        {"@skip\n", "Error occured during file reading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        const std::string path = folder.Write("errorfreq.conf", c.file);
        try {
            CMistyperDB db(path.c_str());
            // Reached when the constructor accepts the file. It records the failure without
            // throwing, so the catch below is not entered.
            ADD_FAILURE();
        } catch (const CLexaFileException& e) {
            // A prefix is compared so that the source line after "SpellerDB" may change without
            // breaking the test.
            EXPECT_TRUE(std::string(e.GetDescription())
                            .starts_with(c.message + "\nFile " + path + "\nThrown at SpellerDB"))
                << e.GetDescription();
        }
    }
    // Nothing is written to this folder, so the file is missing, which must raise the same
    // exception class.
    TempFolder folder;
    EXPECT_THROW(CMistyperDB(folder.File("errorfreq.conf").c_str()), CLexaFileException);
}

TEST(MistyperDBTest, ReadsTheEncipheredTwin)
{
    TempFolder folder;
    const std::string path = folder.Write("errorfreq.conf", "@swap\ndefault = 30\nab ba = 77\n");
    Tools::EncipherToTwin(path);
    // The plain file is needed for enciphering, so it goes afterwards. With it gone, the 77 can
    // come from the twin alone, though the database is still opened by the plain name.
    std::filesystem::remove(path);
    const CMistyperDB db(path.c_str());
    EXPECT_EQ(77, db.Cell(CMistyperDB::Swap, 'a', 'b'));
}
