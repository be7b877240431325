#include "view/PaperStockFile.h"

#include "tests/view/LayoutFileFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Records = std::vector<std::string>;

TEST(PaperStockFile, SplitsRecordsAtEitherLineEnd)
{
    const struct
    {
        const char* text;
        Records records;
        int listed;
    } cases[] = {
        {"a|1\r\nb|2", {"a|1", "b|2"}, 2},
        // A file edited elsewhere may end its lines with a bare line feed.
        {"a|1\nb|2", {"a|1", "b|2"}, 2},
        {"a|1\r\nb|2\nc|3", {"a|1", "b|2", "c|3"}, 3},
        // A separator after the last record leaves an empty, damaged one.
        {"a|1\r\nb|2\r\n", {"a|1", "b|2", ""}, 2},
        {"a|1\nb|2\n", {"a|1", "b|2", ""}, 2},
        // The first record without a field separator ends the layouts listed.
        {"a|1\r\njunk\r\nc|3", {"a|1", "junk", "c|3"}, 1},
        {"", {""}, 0},
        // A carriage return inside a record stays in it.
        {"a\r|1", {"a\r|1"}, 1},
    };
    for (const auto& c : cases) {
        PaperStockFile file;
        file.Parse(c.text);
        EXPECT_EQ(file.records, c.records) << c.text;
        EXPECT_EQ(file.ListedCount(), c.listed) << c.text;
    }
}

TEST(PaperStockFile, ListedLayoutsReadTabsAsBlanks)
{
    PaperStockFile file;
    file.Parse("Tab\tname|5\r\nno separator\tat all\r\nlate\ttab|2");
    EXPECT_EQ(file.records, (Records{"Tab name|5", "no separator\tat all", "late\ttab|2"}));
    EXPECT_EQ(file.Name(0), "Tab name");
}

TEST(PaperStockFile, WritesWhatItReadByteForByte)
{
    LayoutFileFixture layouts;
    layouts.Write(LayoutFileFixture::threeLayouts);
    PaperStockFile file;
    ASSERT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::read);
    ASSERT_EQ(file.records.size(), 3u);
    EXPECT_EQ(file.Name(2), "A4 ten");
    layouts.Write("");
    ASSERT_TRUE(file.Write(layouts.Path()));
    EXPECT_EQ(layouts.Read(), QByteArray(LayoutFileFixture::threeLayouts));

    // Lines that ended in a bare line feed are written with the program's separator.
    file.Parse("a|1\nb|2");
    ASSERT_TRUE(file.Write(layouts.Path()));
    EXPECT_EQ(layouts.Read(), QByteArray("a|1\r\nb|2"));
}

TEST(PaperStockFile, KeepsItsRecordsWhenTheFileCannotBeRead)
{
    LayoutFileFixture layouts;
    PaperStockFile file;
    file.Parse("kept|1");
    EXPECT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::cannotOpen);
    EXPECT_EQ(file.records, Records{"kept|1"});

    // No layout file is larger than a megabyte: such a file is not read at all.
    layouts.Write(QByteArray(PaperStockFile::largestFile + 1, '|'));
    EXPECT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::tooLarge);
    EXPECT_EQ(file.records, Records{"kept|1"});
}

TEST(PaperStockFile, AFailedWriteReportsIt)
{
    LayoutFileFixture layouts;
    PaperStockFile file;
    file.Parse("a|1");
    EXPECT_FALSE(file.Write(QDir(layouts.folder.path()).filePath(QStringLiteral("missing/paperstock.lay"))));
}
