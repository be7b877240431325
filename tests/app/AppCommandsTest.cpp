#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/PlaketsApp.h"
#include "document/PlaketsDoc.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/RecordingFileDialog.h"
#include "framework/RecordingMessageBox.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace CommandId;

namespace {

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Handlers are registered per scheme, file for the user guide and https for the home page. Qt
    // finds the slot by its name, so "Open" has to match the slot below.
    UrlCatcher()
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // The handlers are global to the program. Left in place they would point at a destroyed object
    // and change what later tests see.
    ~UrlCatcher() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

// A blank card file, as the program writes it.
void WriteCard(const QString& path)
{
    // Goes through the document class itself, so the file is in whatever form the program reads.
    // Existing contents at the path are replaced by a blank card.
    CPlaketsDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(path));
}

class AppCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Only the file is prepared here; InitInstance is left to the tests.
        card = folder.filePath(QStringLiteral("card.qlf"));
        WriteCard(card);
    }

    int DocumentWindows() const
    {
        return static_cast<int>(app.MainFrame()->MdiArea()->subWindowList().size());
    }

    QTemporaryDir folder;
    QString card;
    // Declared last and so destroyed first, while the folder and its files still exist.
    CPlaketsApp app;
};

} // namespace

TEST_F(AppCommands, ACardNamedOnTheCommandLineOpens)
{
    ASSERT_TRUE(app.InitInstance({card}));
    // One window only: a named card takes the place of the blank one that a start without
    // arguments opens.
    ASSERT_EQ(DocumentWindows(), 1);
    EXPECT_EQ(app.MainFrame()->ActiveChildFrame()->windowTitle(), QStringLiteral("card.qlf"));
    EXPECT_EQ(app.RecentFiles().Entries(), QStringList{card});
    app.MainFrame()->close();
}

TEST_F(AppCommands, AFileThatCannotBeOpenedEndsStartUp)
{
    RecordingMessageBox messages;
    EXPECT_FALSE(app.InitInstance({folder.filePath(QStringLiteral("missing.qlf"))}));
    EXPECT_EQ(DocumentWindows(), 0);
    // The user is told once, and start-up is refused without leaving a window behind.
    EXPECT_EQ(messages.Calls().size(), 1u);
}

TEST_F(AppCommands, NewCardsAreNumberedAndAnOpenFileIsBroughtForward)
{
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileNew));
    // The blank card from start-up was number one.
    EXPECT_EQ(app.MainFrame()->ActiveChildFrame()->windowTitle(), QStringLiteral("Untitled2"));

    CChildFrame* opened = app.OpenDocumentFile(card);
    ASSERT_NE(opened, nullptr);
    // Moves the focus to another window, so that the second open has to bring the card's window
    // back and cannot pass by chance.
    app.MainFrame()->MdiArea()->activateNextSubWindow();
    EXPECT_EQ(app.OpenDocumentFile(card), opened);
    EXPECT_EQ(app.MainFrame()->ActiveChildFrame(), opened);
    // Two untitled cards and the file, which did not get a second window.
    EXPECT_EQ(DocumentWindows(), 3);
    app.MainFrame()->close();
}

TEST_F(AppCommands, ClosingAChangedCardAsksFirst)
{
    ASSERT_TRUE(app.InitInstance({card}));
    CChildFrame* window = app.MainFrame()->ActiveChildFrame();
    window->GetDocument()->SetModifiedFlag();
    RecordingMessageBox messages;
    // Answers are used in the order queued: Cancel for the first close, No for the second.
    messages.QueueAnswer(IMessageBox::Answer::cancel);
    messages.QueueAnswer(IMessageBox::Answer::no);

    // True says that the command was carried out, not that the window closed; the Cancel leaves it
    // open.
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileClose));
    EXPECT_EQ(DocumentWindows(), 1);
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileClose));
    // Lets pending events run before the windows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(DocumentWindows(), 0);
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls()[0].text, "Save changes to card.qlf?");
    EXPECT_EQ(messages.Calls()[0].buttons, IMessageBox::Buttons::yesNoCancel);
    EXPECT_EQ(app.MainFrame()->ActiveMenu(), 128);
}

TEST_F(AppCommands, ExitAsksAboutEveryChangedCardBeforeClosingAny)
{
    ASSERT_TRUE(app.InitInstance({card}));
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileNew));
    for (QMdiSubWindow* window : app.MainFrame()->MdiArea()->subWindowList())
        qobject_cast<CChildFrame*>(window)->GetDocument()->SetModifiedFlag();
    RecordingMessageBox messages;
    // No for the first card, then Cancel: nothing closes and the first card keeps its changes.
    messages.QueueAnswer(IMessageBox::Answer::no);
    messages.QueueAnswer(IMessageBox::Answer::cancel);
    // close() returns false when the window refuses to close.
    EXPECT_FALSE(app.MainFrame()->close());
    QCoreApplication::processEvents();
    ASSERT_EQ(DocumentWindows(), 2);
    // No to the first card must not clear its changed flag, because the Cancel that follows calls
    // off the whole exit.
    for (QMdiSubWindow* window : app.MainFrame()->MdiArea()->subWindowList())
        EXPECT_TRUE(qobject_cast<CChildFrame*>(window)->GetDocument()->IsModified());
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls()[0].text, "Save changes to card.qlf?");
    // Numbered from one, as start-up opened a named card and used no number.
    EXPECT_EQ(messages.Calls()[1].text, "Save changes to Untitled1?");

    // No for both: each card is asked about once and the program closes.
    messages.QueueAnswer(IMessageBox::Answer::no);
    messages.QueueAnswer(IMessageBox::Answer::no);
    EXPECT_TRUE(app.MainFrame()->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(DocumentWindows(), 0);
    // The recorder keeps counting: two questions from the cancelled exit and two from this one.
    EXPECT_EQ(messages.Calls().size(), 4u);
}

TEST_F(AppCommands, OpenStartsWhereTheLastOpenEnded)
{
    ASSERT_TRUE(app.InitInstance({}));
    RecordingFileDialog dialog;
    // Shared by the whole program and not part of the fixture, so the test sets its own starting
    // value.
    AppFolders::documentsFolder = folder.path();
    dialog.QueueResult(card);
    dialog.QueueCancel();
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileOpen));
    ASSERT_TRUE(app.MainFrame()->RunCommand(FileOpen));

    ASSERT_EQ(dialog.Requests().size(), 2u);
    const IFileDialog::Request& first = dialog.Requests()[0];
    EXPECT_EQ(first.mode, IFileDialog::Mode::open);
    EXPECT_EQ(first.folder, folder.path());
    EXPECT_EQ(first.filter,
              QStringLiteral("Business Card Files (*.qlf,*.abc)|*.qlf;*.abc; |All Files (*.*)|*.*|"));
    EXPECT_EQ(first.filterIndex, 1);
    EXPECT_TRUE(first.flags & IFileDialog::fileMustExist);
    // The folder remembered is the full path of the chosen file, not the directory that holds it.
    EXPECT_EQ(dialog.Requests()[1].folder, card);
    // The new card of start-up and the opened one; Cancel opened nothing.
    EXPECT_EQ(DocumentWindows(), 2);
    // The cancelled second dialog did not change it.
    EXPECT_EQ(AppFolders::documentsFolder, card);
    app.MainFrame()->close();
}

TEST_F(AppCommands, ExploreSamplesStartsInTheSamplesFolder)
{
    ASSERT_TRUE(app.InitInstance({}));
    RecordingFileDialog dialog;
    AppFolders::documentsFolder = folder.path();
    dialog.QueueResult(card);
    ASSERT_TRUE(app.MainFrame()->RunCommand(ExploreSamples));
    ASSERT_EQ(dialog.Requests().size(), 1u);
    // The documents folder was set to something else above, so this shows that it is not used
    // here.
    EXPECT_EQ(dialog.Requests()[0].folder, AppFolders::BesideProgram(QStringLiteral("Samples")));
    EXPECT_EQ(dialog.Requests()[0].filter, QStringLiteral("Business Card Files (*.qlf)|*.qlf||"));
    EXPECT_EQ(DocumentWindows(), 2);
    // Samples leave the documents folder alone.
    EXPECT_EQ(AppFolders::documentsFolder, folder.path());
    app.MainFrame()->close();
}

TEST_F(AppCommands, RecentFilesKeepFourNewestFirst)
{
    ASSERT_TRUE(app.InitInstance({}));
    QStringList paths;
    // Five files for a list of four: paths[0] drops off the end.
    for (int index = 0; index < 5; ++index) {
        paths.append(folder.filePath(QStringLiteral("card%1.qlf").arg(index)));
        WriteCard(paths.last());
        ASSERT_NE(app.OpenDocumentFile(paths.last()), nullptr);
    }
    EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    // A file already in the list moves up instead of appearing twice.
    app.RecentFiles().Add(paths[2]);
    EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    // Leaving the application stores the list, which the separate object below then reads back.
    app.ExitInstance();

    CRecentFileList stored(4);
    stored.Load();
    EXPECT_EQ(stored.Entries(), app.RecentFiles().Entries());
    // The ampersand makes the digit the entry's shortcut key in the menu.
    EXPECT_TRUE(stored.MenuText(0).startsWith(QStringLiteral("&1 "))) << stored.MenuText(0).toStdString();
    EXPECT_TRUE(stored.MenuText(0).endsWith(QStringLiteral("/card2.qlf")))
        << stored.MenuText(0).toStdString();

    // A recent file that has gone is dropped from the list when chosen.
    RecordingMessageBox messages;
    // An open card would only be brought forward, as an earlier test shows, and the missing file
    // would go unnoticed.
    app.MainFrame()->MdiArea()->closeAllSubWindows();
    QFile::remove(paths[4]);
    // The second entry, which is paths[4] after the move above.
    ASSERT_TRUE(app.MainFrame()->RunCommand(RecentFileFirst + 1));
    EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[2], paths[3], paths[1]}));
    app.MainFrame()->close();
}

TEST_F(AppCommands, HelpAndTheWebPageOpenThroughTheDesktop)
{
    ASSERT_TRUE(app.InitInstance({}));
    // Has to exist before the commands run, so that nothing reaches the real desktop.
    UrlCatcher desktop;
    ASSERT_TRUE(app.MainFrame()->RunCommand(HelpContents));
    ASSERT_TRUE(app.MainFrame()->RunCommand(CompanyWebSite));
    // The order counts as well: the guide was asked for first, then the web page.
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(CPlaketsApp::HelpFilePath()),
                                           QUrl(CPlaketsApp::BuildHomePageUrl())}));
    app.MainFrame()->close();
}

TEST_F(AppCommands, WithoutAWebBrowserHelpSaysWhereTheGuideIs)
{
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    QApplication::setActiveWindow(&frame);
    // Key presses reach shortcuts only in an active window, so F1 below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QToolButton* helpButton = nullptr;
    // The button is recognised by the action it shares with the menu command.
    for (QToolButton* button : frame.findChildren<QToolButton*>())
        if (button->defaultAction() == frame.Commands().Action(HelpContents))
            helpButton = button;
    ASSERT_NE(helpButton, nullptr);

    // No handler: the offscreen desktop, like one without a browser, opens nothing.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the menu's command", [&] { ASSERT_TRUE(frame.RunCommand(HelpContents)); }},
        {"F1", [&] { QTest::keyClick(&frame, Qt::Key_F1); }},
        {"the tool bar's button", [&] { QTest::mouseClick(helpButton, Qt::LeftButton); }},
    };
    for (const auto& [way, help] : ways) {
        // Adds the way being tried to any failure message, as all three run the same checks.
        SCOPED_TRACE(way);
        // A new recorder for each way, so the count below starts from zero.
        RecordingMessageBox messages;
        help();
        // Exactly one message: a way that triggered the command twice would fail here too.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0],
                  "No web browser could be started to show the user guide. The guide is "
                  "the file\n" +
                      QDir::toNativeSeparators(CPlaketsApp::HelpFilePath()).toStdString());
        EXPECT_EQ(messages.Calls()[0].icon, IMessageBox::Icon::information);
    }
    frame.close();
}

#include "AppCommandsTest.moc"
