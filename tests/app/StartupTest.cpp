#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/PlaketsApp.h"
#include "app/StartupDialogs.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using CommandId::EditMyProfile;

namespace {

// Records which start-up dialogs ran and answers the tip's check box as scripted.
class RecordingStartupDialogs : public CStartupDialogs
{
public:
    void ShowUserProfile() override { shown.append(QStringLiteral("profile")); }
    std::optional<bool> ShowTipOfTheDay() override
    {
        shown.append(QStringLiteral("tip"));
        return showTipAgain;
    }

    QStringList shown;
    // The scripted answer: true or false is the state of the check box, nullopt means that the
    // dialog could not be shown.
    std::optional<bool> showTipAgain = false;
};

void SetOption(const char* name, const QVariant& value)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Options/") + QLatin1String(name), value);
}

QVariant Option(const char* name)
{
    // An absent value comes back as an invalid QVariant, which the tests use to tell "not written"
    // from 0.
    return QSettings().value(QStringLiteral("Options/") + QLatin1String(name));
}

} // namespace

TEST(Startup, ShowTipDecidesWhetherTheTipRuns)
{
    struct Case
    {
        QVariant stored; // invalid: absent
        std::optional<bool> checkBox;
        bool shown;
        QVariant written;
    };
    const Case cases[] = {
        // Absent counts as 1: the tip runs and its check box creates the value.
        {QVariant(), false, true, 0},
        {QVariant(), true, true, 1},
        {1, false, true, 0},
        {0, true, false, 0},
        // Only 1 means on.
        {2, true, false, 2},
        // A value that is no number counts as absent and is repaired.
        {QStringLiteral("yes"), true, true, 1},
        // A dialog that could not be shown writes nothing.
        {1, std::nullopt, true, 1},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote. An invalid stored value is then not set at all, so
        // the key is really absent.
        QSettings().remove(QStringLiteral("Options/ShowTip"));
        if (c.stored.isValid())
            SetOption("ShowTip", c.stored);
        RecordingStartupDialogs dialogs;
        dialogs.showTipAgain = c.checkBox;
        CPlaketsApp app;
        app.SetStartupDialogs(&dialogs);
        app.ShowTipAtStartup();
        EXPECT_EQ(dialogs.shown.contains(QStringLiteral("tip")), c.shown)
            << c.stored.toString().toStdString();
        // Compared as text, since a settings store may return a number as a string: 1 and "1" must
        // count as equal.
        EXPECT_EQ(Option("ShowTip").toString(), c.written.toString()) << c.stored.toString().toStdString();
    }
}

TEST(Startup, TheProfilePromptRunsUntilTheProfileIsFilledOrDeclined)
{
    struct Case
    {
        QVariant present;
        QVariant hide;
        bool shown;
    };
    // The prompt is skipped once either flag is 1. Text such as "x" does not count as a filled
    // profile.
    const Case cases[] = {
        {QVariant(), QVariant(), true}, {0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false},
        {QStringLiteral("x"), 0, true},
    };
    for (const Case& c : cases) {
        QSettings().remove(QStringLiteral("Options"));
        if (c.present.isValid())
            SetOption("UserProfilePresent", c.present);
        if (c.hide.isValid())
            SetOption("HideProfileDlg", c.hide);
        RecordingStartupDialogs dialogs;
        CPlaketsApp app;
        app.SetStartupDialogs(&dialogs);
        EXPECT_EQ(app.ShowFirstRunProfile(), c.shown);
        EXPECT_EQ(dialogs.shown.contains(QStringLiteral("profile")), c.shown)
            << c.present.toString().toStdString() << " " << c.hide.toString().toStdString();
    }
}

TEST(Startup, ATipDeclinedAtTheFirstStartStaysDeclinedOnceTheFirstCardOpens)
{
    QSettings().remove(QStringLiteral("Options"));
    RecordingStartupDialogs dialogs;
    dialogs.showTipAgain = false;
    CPlaketsApp app;
    app.SetStartupDialogs(&dialogs);
    ASSERT_TRUE(app.InitInstance({}));
    // The first card's view writes the view settings it found missing, the tip's answer among them.
    ASSERT_EQ(app.MainFrame()->MdiArea()->subWindowList().size(), 1);
    // Shows that the view did write its settings, so the 0 below has survived that write.
    EXPECT_TRUE(Option("DisplayGrid").isValid());
    EXPECT_EQ(Option("ShowTip").toInt(), 0);
    app.MainFrame()->close();
    QSettings().remove(QStringLiteral("Options"));
}

TEST(Startup, RemovesWhatExportsKilledOnTheWayLeftBehind)
{
    QTemporaryDir temporary;
    const QByteArray previous = qgetenv("TMPDIR");
    // Qt takes its temporary folder from TMPDIR on Unix, so the clean-up works inside this test's
    // own folder.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QProcess ended;
    // A short-lived process supplies a process id whose owner is known to have ended.
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    // The id has to be read while the process is running, because QProcess reports 0 after it has
    // finished.
    const QString stale = QStringLiteral("quilldesk-export-%1-Ab12Cd").arg(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const QDir folder(temporary.path());
    // The subfolder means that removing the stale folder has to take its contents along.
    ASSERT_TRUE(folder.mkpath(stale + QStringLiteral("/pages")));

    RecordingStartupDialogs dialogs;
    CPlaketsApp app;
    app.SetStartupDialogs(&dialogs);
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_FALSE(folder.exists(stale));
    app.MainFrame()->close();
    qputenv("TMPDIR", previous);
}

TEST(Startup, EditMyProfileRunsTheProfileDialogWheneverAsked)
{
    // The command ignores the first-run flags.
    SetOption("UserProfilePresent", 1);
    SetOption("HideProfileDlg", 1);
    RecordingStartupDialogs dialogs;
    CPlaketsApp app;
    // No dialogs are set yet: the command still counts as handled but shows nothing. That is why
    // three calls leave two entries.
    EXPECT_TRUE(app.OnCommand(EditMyProfile));
    app.SetStartupDialogs(&dialogs);
    EXPECT_TRUE(app.OnCommand(EditMyProfile));
    EXPECT_TRUE(app.OnCommand(EditMyProfile));
    EXPECT_EQ(dialogs.shown, (QStringList{"profile", "profile"}));
    QSettings().remove(QStringLiteral("Options"));
}

TEST(Startup, WithoutDialogsBothAreSkipped)
{
    CPlaketsApp app;
    EXPECT_FALSE(app.ShowFirstRunProfile());
    EXPECT_FALSE(app.ShowTipAtStartup());
    // Needs ShowTip to be absent on entry; the test before this one ends by removing the whole
    // group. A skipped tip must not create the value.
    EXPECT_FALSE(Option("ShowTip").isValid());
}

TEST(Startup, ShowsTheFrameRunsTheDialogsThenMakesANewDocument)
{
    RecordingStartupDialogs dialogs;
    CPlaketsApp app;
    app.SetStartupDialogs(&dialogs);
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("Korvane Quillmark ")));
    // The list keeps the order of the calls, so this also checks that the profile comes before the
    // tip. Both run only if their flags do not suppress them.
    EXPECT_EQ(dialogs.shown, (QStringList{"profile", "tip"}));
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->ActiveMenu(), 129);

    // The expected folders are built from the program's own location, so the test does not depend
    // on the working directory.
    const QString program = QCoreApplication::applicationDirPath();
    EXPECT_EQ(AppFolders::graphicsFolder, program + QStringLiteral("/Graphics"));
    EXPECT_EQ(AppFolders::backgroundsFolder, program + QStringLiteral("/Backgrounds"));
    EXPECT_EQ(CPlaketsApp::HelpFilePath(), program + QStringLiteral("/Help/index.html"));
    EXPECT_FALSE(AppFolders::documentsFolder.isEmpty());
    frame->close();
}
