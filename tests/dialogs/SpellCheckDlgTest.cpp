#include "dialogs/SpellCheckDlg.h"

#include "document/PlaketsDoc.h"
#include "document/SpellCheckCommand.h"
#include "elements/Text.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingMessageBox.h"
#include "tests/support/CopyFolder.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

class SpellCheckDialog : public ::testing::Test
{
public:
    void Open(const std::vector<std::string>& suggestions)
    {
        dialog.SetWord("Our Mangaer", "Mangaer");
        for (const std::string& suggestion : suggestions)
            dialog.AddSuggestion(suggestion);
        dialog.userDictionaryPath = folder.filePath(QStringLiteral("user.src"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    void Click(int id)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList Entries() const
    {
        QStringList entries;
        const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("1215"));
        for (int row = 0; row < list->count(); ++row)
            entries.append(list->item(row)->text());
        return entries;
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
    CSpellCheckDlg dialog;
};

TEST_F(SpellCheckDialog, SuggestionsAreSortedWithoutRegardToCaseAndTheFirstIsChosen)
{
    Open({"manger", "Manager", "mangier", "Danger"});
    EXPECT_EQ(Entries(), (QStringList{"Danger", "Manager", "manger", "mangier"}));
    Click(1152);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "Danger");
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
}

TEST_F(SpellCheckDialog, TheSelectedEntryIsUsedWhereverTheFocusIs)
{
    Open({"manger", "Manager"});
    // Selected without becoming current, as the accessibility interface's toggle does.
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("1215"));
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(list->currentRow(), 0);
    Click(1152);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "manger");
}

TEST_F(SpellCheckDialog, UseSelectedNeedsASuggestion)
{
    Open({});
    Click(1152);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No spelling suggestions found!"});
    EXPECT_TRUE(dialog.isVisible());

    dialog.AddSuggestion("Manager");
    dialog.hide();
    dialog.show();
    dialog.findChild<QListWidget*>(QStringLiteral("1215"))->clearSelection();
    Click(1152);
    EXPECT_EQ(messages.Texts().back(), "Please select a suggestion!");
    EXPECT_EQ(messages.Calls().back().icon, IMessageBox::Icon::none);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SpellCheckDialog, ADoubleClickOnASuggestionOnlyChoosesIt)
{
    Open({"Manager", "manger"});
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("1215"));
    const QRect second = list->visualItemRect(list->item(1));
    // A user's double click: a click, then the second press that makes it double.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "");
    Click(1152);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "manger");
}

TEST_F(SpellCheckDialog, TheTextKeepsItsLinesAndScrollsSideways)
{
    std::string line;
    for (int word = 0; word < 40; ++word)
        line += "Our Mangaer ";
    dialog.SetWord(line + "\r\nof Gardens", "Mangaer");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("1144"));
    int lines = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    EXPECT_EQ(lines, 2);
    EXPECT_GT(text->horizontalScrollBar()->maximum(), 0);
}

TEST_F(SpellCheckDialog, IgnoreCancelAndEscape)
{
    const std::pair<std::function<void(SpellCheckDialog&)>, std::string> ways[] = {
        {[](SpellCheckDialog& test) { test.Click(1151); }, ""},
        {[](SpellCheckDialog& test) { test.Click(2); }, "Cancel_Spell_Chk"},
        {[](SpellCheckDialog& test) { QTest::keyClick(&test.dialog, Qt::Key_Escape); }, "Cancel_Spell_Chk"},
        {[](SpellCheckDialog& test) { test.dialog.close(); }, "Cancel_Spell_Chk"},
    };
    for (const auto& [act, expected] : ways) {
        Open({"Manager"});
        act(*this);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.SpellCheckChoice::result, expected);
        EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
    }
}

TEST_F(SpellCheckDialog, AddToDictionaryAppendsTheWordsLine)
{
    QFile list(folder.filePath(QStringLiteral("user.src")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Korvane\t100");
    list.close();
    Open({"Manager"});
    Click(1153);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("Korvane\t100\nMangaer\t100"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(SpellCheckDialog, AFailedAppendIsReported)
{
    Open({});
    dialog.userDictionaryPath = folder.filePath(QStringLiteral("missing/user.src"));
    Click(1153);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Calls().front().icon, IMessageBox::Icon::warning);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.SpellCheckChoice::result, "");
}

TEST_F(SpellCheckDialog, AnAppendThatCannotGrowTheFileLeavesItAsItWas)
{
    const QString path = folder.filePath(QStringLiteral("user.src"));
    QFile list(path);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Korvane\t100");
    list.close();
    Open({"Manager"});
    // The file may grow by three bytes, not by the whole line, as on a disk that fills up; the
    // write then fails instead of raising the signal.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit previous = limit;
    limit.rlim_cur = rlim_t(list.size() + 3);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Click(1153);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("Korvane\t100"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].starts_with("The word could not be added to the user dictionary " +
                                                QDir::toNativeSeparators(path).toStdString() + ": "))
        << messages.Texts()[0];
    EXPECT_EQ(messages.Calls()[0].icon, IMessageBox::Icon::warning);
    EXPECT_EQ(dialog.SpellCheckChoice::result, "");
}

TEST(SpellCheckUserDictionary, AWordAddedIsKnownAtTheNextCheck)
{
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("LDB"));
    ASSERT_TRUE(CopyFolder(QStringLiteral(QUILL_PROGRAM_DIR "/LDB"), database));
    CPlaketsDoc document;
    auto text = std::make_unique<CText>(Point(60, 60), Point(200, 100));
    text->text = "Quillzor Design";
    text->side = 1;
    CPlaketsDoc::AssignTypeCode(text.get());
    document.elements.push_back(std::move(text));
    RecordingMessageBox messages;

    int shown = 0;
    const auto previous = ModalDialog<SpellCheckChoice>::Install([&shown](SpellCheckChoice& choice) {
        ++shown;
        CSpellCheckDlg dialog;
        static_cast<SpellCheckChoice&>(dialog) = choice;
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("1153")), Qt::LeftButton);
        choice = dialog;
        return true;
    });
    CSpellCheckCommand(document).Run(database);
    EXPECT_EQ(shown, 1);
    CSpellCheckCommand(document).Run(database);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(document.elements.front()->text, "Quillzor Design");
    ModalDialog<SpellCheckChoice>::Install(previous);
}

} // namespace
