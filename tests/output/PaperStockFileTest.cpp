#include "output/PaperStockFile.h"

#include "tests/output/LayoutFileFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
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
    EXPECT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::missing);
    EXPECT_EQ(file.records, Records{"kept|1"});

    // A file beyond the bounds is not read at all.
    layouts.Write(QByteArray(PaperStockFile::largestFile + 1, '|'));
    EXPECT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::tooLarge);
    EXPECT_EQ(file.records, Records{"kept|1"});
}

TEST(PaperStockFile, OnlyAFileReadWholeMayBeRewritten)
{
    const QByteArray manyLayouts = LayoutFileFixture::ManyLayouts(14000);
    ASSERT_GT(manyLayouts.size(), 1 << 20);
    const struct
    {
        const char* what;
        std::optional<QByteArray> contents; // none: no file; empty: a folder in its place
        PaperStockFile::ReadResult result;
        std::size_t records;
        bool canRewrite;
    } cases[] = {
        {"whole", LayoutFileFixture::threeLayouts, PaperStockFile::ReadResult::read, 3, true},
        {"14000 layouts in more than a megabyte", manyLayouts, PaperStockFile::ReadResult::read, 14000, true},
        // An empty last record holds nothing to lose.
        {"ending in a separator", "a|1\r\nb|2\r\n", PaperStockFile::ReadResult::read, 3, true},
        {"no file", std::nullopt, PaperStockFile::ReadResult::missing, 0, true},
        {"a damaged record", "a|1\r\njunk\r\nc|3", PaperStockFile::ReadResult::read, 3, false},
        {"an empty record inside", "a|1\r\n\r\nc|3", PaperStockFile::ReadResult::read, 3, false},
        {"a folder in its place", QByteArray(), PaperStockFile::ReadResult::cannotOpen, 0, false},
        {"more than 16 MiB", QByteArray(PaperStockFile::largestFile + 1, 'x').insert(0, "a|"),
         PaperStockFile::ReadResult::tooLarge, 0, false},
        {"more records than any stock list", QByteArray("a|1\r\n").repeated(PaperStockFile::mostRecords),
         PaperStockFile::ReadResult::tooLarge, 0, false},
    };
    for (const auto& c : cases) {
        LayoutFileFixture layouts;
        if (c.contents && c.contents->isEmpty())
            ASSERT_TRUE(QDir(layouts.folder.path()).mkdir(QStringLiteral("paperstock.lay")));
        else if (c.contents)
            layouts.Write(*c.contents);
        PaperStockFile file;
        EXPECT_EQ(file.Read(layouts.Path()), c.result) << c.what;
        EXPECT_EQ(file.records.size(), c.records) << c.what;
        EXPECT_EQ(file.CanRewrite(), c.canRewrite) << c.what;
    }
}

TEST(PaperStockFile, AFailedWriteReportsItAndLeavesTheFile)
{
    LayoutFileFixture layouts;
    PaperStockFile file;
    file.Parse("a|1");
    EXPECT_FALSE(file.Write(QDir(layouts.folder.path()).filePath(QStringLiteral("missing/paperstock.lay"))));

    // A write that fails only as its last bytes go to the disk, as on a full disk.
    layouts.Write(LayoutFileFixture::threeLayouts);
    ASSERT_EQ(file.Read(layouts.Path()), PaperStockFile::ReadResult::read);
    file.records.push_back("Added|1|1|0|0|0|0|8.5|11|3.5|2");
    {
        const FileSizeLimit full(64);
        EXPECT_FALSE(file.Write(layouts.Path()));
    }
    EXPECT_EQ(layouts.Read(), QByteArray(LayoutFileFixture::threeLayouts));
}
