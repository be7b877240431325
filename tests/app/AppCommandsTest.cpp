#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/PlaketsApp.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/RecordingFileDialog.h"
#include "tests/support/QtPrinters.h"

#include <QDesktopServices>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace CommandId;

namespace {

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class AppCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        card = folder.filePath(QStringLiteral("card.qlf"));
        QFile file(card);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("card");
    }

    int DocumentWindows() const
    {
        return static_cast<int>(app.MainFrame()->MdiArea()->subWindowList().size());
    }

    QTemporaryDir folder;
    QString card;
    CPlaketsApp app;
};

} // namespace

TEST_F(AppCommands, ACardNamedOnTheCommandLineOpens)
{
    ASSERT_TRUE(app.InitInstance({card}));
    ASSERT_EQ(DocumentWindows(), 1);
    EXPECT_EQ(app.MainFrame()->ActiveChildFrame()->windowTitle(), QStringLiteral("card.qlf"));
    EXPECT_EQ(app.RecentFiles().Entries(), QStringList{card});
    app.MainFrame()->close();
}

TEST_F(AppCommands, AFileThatCannotBeOpenedEndsStartUp)
{
    EXPECT_FALSE(app.InitInstance({folder.filePath(QStringLiteral("missing.qlf"))}));
    EXPECT_EQ(DocumentWindows(), 0);
}

TEST_F(AppCommands, OpenStartsWhereTheLastOpenEnded)
{
    ASSERT_TRUE(app.InitInstance({}));
    RecordingFileDialog dialog;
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
    EXPECT_EQ(dialog.Requests()[1].folder, card);
    // The new card of start-up and the opened one; Cancel opened nothing.
    EXPECT_EQ(DocumentWindows(), 2);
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
    for (int index = 0; index < 5; ++index) {
        paths.append(folder.filePath(QStringLiteral("card%1.qlf").arg(index)));
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_NE(app.OpenDocumentFile(paths.last()), nullptr);
    }
    ASSERT_NE(app.OpenDocumentFile(paths[2]), nullptr);
    EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    app.ExitInstance();

    CRecentFileList stored(4);
    stored.Load();
    EXPECT_EQ(stored.Entries(), app.RecentFiles().Entries());
    EXPECT_EQ(stored.MenuText(0), QStringLiteral("&1 ") + paths[2]);

    // A recent file that has gone is dropped from the list when chosen.
    QFile::remove(paths[4]);
    ASSERT_TRUE(app.MainFrame()->RunCommand(RecentFileFirst + 1));
    EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[2], paths[3], paths[1]}));
    app.MainFrame()->close();
}

TEST_F(AppCommands, HelpAndTheWebPageOpenThroughTheDesktop)
{
    ASSERT_TRUE(app.InitInstance({}));
    UrlCatcher desktop;
    ASSERT_TRUE(app.MainFrame()->RunCommand(HelpContents));
    ASSERT_TRUE(app.MainFrame()->RunCommand(CompanyWebSite));
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(CPlaketsApp::HelpFilePath()),
                                           QUrl(CPlaketsApp::BuildHomePageUrl())}));
    app.MainFrame()->close();
}

#include "AppCommandsTest.moc"
