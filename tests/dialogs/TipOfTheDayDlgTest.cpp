#include "dialogs/TipOfTheDayDlg.h"

#include "framework/RecordingMessageBox.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TipOfTheDay : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString WriteTips(const QByteArray& bytes) const
    {
        const QString path = folder.filePath(QStringLiteral("tips.dat"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
};

} // namespace

TEST_F(TipOfTheDay, TipsAreTheTextCutAtEveryDoubleColon)
{
    struct Case
    {
        QByteArray file;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"one::two::three", {"one", "two", "three"}},
        // Nothing is trimmed: the line breaks around a separator belong to the tips beside it.
        {"first\r\n::second\r\n", {"first\r\n", "second\r\n"}},
        {"", {""}},
        {"a::::b::", {"a", "", "b", ""}},
        {QByteArray("before\0after::x", 15), {"before"}},
        {"caf\xE9", {"caf\xE9"}},
    };
    for (const Case& c : cases) {
        CTipOfTheDayDlg dialog;
        dialog.LoadTips(WriteTips(c.file));
        EXPECT_EQ(dialog.tips, c.tips) << c.file.toStdString();
        EXPECT_EQ(dialog.tipCount, int(c.tips.size()));
    }
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(TipOfTheDay, NextAndPreviousGoRoundBothWays)
{
    CTipOfTheDayDlg dialog;
    dialog.LoadTips(WriteTips("one::two::three"));
    dialog.currentTip = 2;
    dialog.OnBnClickedNextTip();
    EXPECT_EQ(dialog.currentTip, 0);
    EXPECT_EQ(dialog.ShownText(), QStringLiteral("one"));
    dialog.OnBnClickedPreviousTip();
    EXPECT_EQ(dialog.currentTip, 2);
    EXPECT_EQ(dialog.ShownText(), QStringLiteral("three"));
    dialog.OnBnClickedPreviousTip();
    EXPECT_EQ(dialog.ShownText(), QStringLiteral("two"));

    // One empty tip: the buttons stay on it.
    dialog.LoadTips(WriteTips(""));
    dialog.currentTip = 0;
    dialog.OnBnClickedNextTip();
    EXPECT_EQ(dialog.currentTip, 0);
    EXPECT_EQ(dialog.ShownText(), QString());
}

TEST_F(TipOfTheDay, AMissingFileIsReportedAndLeavesTheNotice)
{
    CTipOfTheDayDlg dialog;
    dialog.LoadTips(folder.filePath(QStringLiteral("missing/tips.dat")));
    ASSERT_EQ(messages.Texts(),
              std::vector<std::string>{"File could not be opened. \nIf it is opened by another application, "
                                       "please close it."});
    EXPECT_EQ(dialog.tipCount, 0);
    dialog.OnBnClickedNextTip();
    dialog.OnBnClickedPreviousTip();
    EXPECT_EQ(dialog.ShownText(), QStringLiteral("File tips.dat not found!"));
}

// The program's own folder in the test run has no tips file: the dialog still opens, on its
// notice, with the box checked.
TEST_F(TipOfTheDay, OpensWithTheBoxCheckedAndItsStateGoesToShowTip)
{
    CTipOfTheDayDlg dialog;
    dialog.InitOnce();
    EXPECT_EQ(dialog.tipCount, 0);
    EXPECT_EQ(dialog.ShownText(), QStringLiteral("File tips.dat not found!"));
    auto& box = *dialog.findChild<QCheckBox*>(QStringLiteral("showTip"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(dialog.showTip, 1);
    box.click();
    EXPECT_EQ(dialog.showTip, 0);
    box.click();
    EXPECT_EQ(dialog.showTip, 1);
}
