/*
 * Checks a scripted file dialog and the parser for filter strings, which are description and
 * pattern pairs divided by bars. Constructing a RecordingFileDialog makes it the one that
 * IFileDialog::Current() returns, and its destruction brings the earlier one back. In between,
 * Current().Run() takes the queued answers in order and keeps the requests. FileFilter::Parse
 * splits a filter string, and QtNameFilter puts one pair into Qt's form.
 */
#include "framework/FileFilter.h"
#include "framework/RecordingFileDialog.h"

#include <gtest/gtest.h>

TEST(RecordingFileDialog, RecordsRequestsAndAnswersFromItsScript)
{
    RecordingFileDialog dialog;
    dialog.QueueResult(QStringLiteral("/cards/a.qlf"));
    // The second argument is the filter index to report as chosen; without it the result keeps the
    // index of the request.
    dialog.QueueResult(QStringLiteral("/cards/a.pdf"), 2);
    dialog.QueueCancel();

    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::save;
    request.folder = QStringLiteral("/cards");
    request.filter = QStringLiteral("Business Card Files (*.qlf)|*.qlf|Adobe PDF file(*.pdf)|*.pdf||");
    request.defaultExtension = QStringLiteral("qlf");
    request.flags = IFileDialog::overwritePrompt | IFileDialog::hideReadOnly;

    const IFileDialog::Result first = IFileDialog::Current().Run(request);
    EXPECT_EQ(first.path, QStringLiteral("/cards/a.qlf"));
    EXPECT_EQ(first.filterIndex, 1); // the request's own
    EXPECT_EQ(IFileDialog::Current().Run(request).filterIndex, 2);
    EXPECT_FALSE(IFileDialog::Current().Run(request).Accepted());
    EXPECT_FALSE(IFileDialog::Current().Run(request).Accepted()); // script used up

    // Requests are recorded even when the answer is a cancel or the script has run out.
    ASSERT_EQ(dialog.Requests().size(), 4u);
    EXPECT_EQ(dialog.Requests()[0].mode, IFileDialog::Mode::save);
    EXPECT_EQ(dialog.Requests()[0].filter, request.filter);
    EXPECT_EQ(dialog.Requests()[0].flags, unsigned(IFileDialog::overwritePrompt | IFileDialog::hideReadOnly));
}

TEST(RecordingFileDialog, IsCurrentOnlyWhileItLives)
{
    // Taken before the dialog exists, to compare with what is current after its scope ends.
    IFileDialog* const before = &IFileDialog::Current();
    {
        RecordingFileDialog dialog;
        EXPECT_EQ(&IFileDialog::Current(), &dialog);
    }
    EXPECT_EQ(&IFileDialog::Current(), before);
    // The headless stand-in cancels.
    EXPECT_FALSE(IFileDialog::Current().Run({}).Accepted());
}

TEST(FileFilter, ParsesDescriptionAndPatternPairs)
{
    // The first pattern list ends in a semicolon and a blank, and that blank piece must not become
    // a third pattern.
    const std::vector<FileFilter> filters = FileFilter::Parse(
        QStringLiteral("Business Card Files (*.qlf,*.abc)|*.qlf;*.abc; |All Files (*.*)|*.*|"));
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, QStringLiteral("Business Card Files (*.qlf,*.abc)"));
    EXPECT_EQ(filters[0].patterns, (QStringList{QStringLiteral("*.qlf"), QStringLiteral("*.abc")}));
    EXPECT_EQ(filters[1].patterns, QStringList{QStringLiteral("*.*")});

    // Without the closing bar, and with the doubled bar at the end.
    EXPECT_EQ(FileFilter::Parse(QStringLiteral("Plakets Templates(.qlt)|*.qlt")).size(), 1u);
    EXPECT_EQ(FileFilter::Parse(QStringLiteral("A|*.a|B|*.b||")).size(), 2u);
    EXPECT_TRUE(FileFilter::Parse(QString()).empty());
    // A description without a pattern makes no filter.
    EXPECT_TRUE(FileFilter::Parse(QStringLiteral("Text|")).empty());
}

TEST(FileFilter, QtNameFilterCarriesThePatterns)
{
    const std::vector<FileFilter> filters = FileFilter::Parse(
        QStringLiteral("Plakets Templates(.qlt)|*.qlt|All Files (*.*)|*.*|Pictures|*.png;*.jpg|"));
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].QtNameFilter(), QStringLiteral("Plakets Templates(.qlt) (*.qlt)"));
    // Every file, with an extension or without.
    EXPECT_EQ(filters[1].QtNameFilter(), QStringLiteral("All Files (*.*) (*)"));
    // Qt separates the patterns of one filter by spaces, so the semicolon is replaced.
    EXPECT_EQ(filters[2].QtNameFilter(), QStringLiteral("Pictures (*.png *.jpg)"));
}
