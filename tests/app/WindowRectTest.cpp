#include "app/MainFrame.h"
#include "tests/app/NoCommands.h"
#include "tests/support/QtPrinters.h"

#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>

namespace {
const QSize desktop(1920, 1080);
const QList<QRect> screens = {QRect(0, 0, 1920, 1080)};
} // namespace

TEST(WindowRect, TheDefaultCoversMostOfTheScreen)
{
    EXPECT_EQ(CMainFrame::DefaultWindowRect(desktop), QRect(38, 21, 1792, 864));
}

TEST(WindowRect, StoredRectanglesAreFittedToTheDesktop)
{
    struct Case
    {
        QRect stored;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        // Too wide or too high for the desktop: 10 pixels smaller, 5 from the edge.
        {QRect(300, 40, 5000, 600), QRect(5, 40, 1910, 600)},
        {QRect(30, 300, 800, 1080), QRect(30, 5, 800, 1070)},
        // Reaching past the right or bottom edge: centred on that axis.
        {QRect(1500, 40, 800, 600), QRect(560, 40, 800, 600)},
        {QRect(40, 900, 800, 601), QRect(40, 240, 800, 601)},
        // Partly off the left or top edge: kept.
        {QRect(-300, 40, 800, 600), QRect(-300, 40, 800, 600)},
        {QRect(40, -20, 800, 600), QRect(40, -20, 800, 600)},
        // Wholly off every screen: centred.
        {QRect(-3000, 40, 800, 600), QRect(560, 240, 800, 600)},
        {QRect(40, -2000, 800, 600), QRect(560, 240, 800, 600)},
        // A width or height of zero or less: the default's instead, then fitted as any other.
        {QRect(100, 50, 0, 600), QRect(100, 50, 1792, 600)},
        {QRect(100, 50, 800, -1), QRect(100, 50, 800, 864)},
        {QRect(300, 400, -2147483000, 0), QRect(64, 108, 1792, 864)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMainFrame::CorrectStoredRect(c.stored, desktop, screens), c.expected)
            << c.stored.x() << "," << c.stored.y() << " " << c.stored.width() << "x" << c.stored.height();
    // A second screen to the left makes a negative position reachable.
    EXPECT_EQ(CMainFrame::CorrectStoredRect(QRect(-1500, 40, 800, 600), desktop,
                                            {QRect(0, 0, 1920, 1080), QRect(-1920, 0, 1920, 1080)}),
              QRect(-1500, 40, 800, 600));
}

TEST(WindowRect, ClosingStoresAMinimumSizeAndAReachablePosition)
{
    struct Case
    {
        QRect actual;
        bool minimized;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(100, 80, 600, 400), false, QRect(100, 80, 770, 530)},
        {QRect(100, 80, 1200, 900), false, QRect(100, 80, 1200, 900)},
        {QRect(-10, -10, 900, 700), false, QRect(-10, -10, 900, 700)},
        {QRect(-20, 50, 900, 700), false, QRect(10, 50, 900, 700)},
        {QRect(50, -11, 900, 700), false, QRect(50, 10, 900, 700)},
        {QRect(300, 200, 900, 700), true, QRect(10, 10, 900, 700)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMainFrame::RectToStore(c.actual, c.minimized), c.expected)
            << c.actual.x() << "," << c.actual.y();
}

TEST(WindowRect, TheFrameReadsAndWritesTheOptions)
{
    NoCommands application;
    // No Options yet: the default rectangle is written and used.
    {
        CMainFrame frame(&application);
        QSettings settings;
        EXPECT_TRUE(settings.contains(QStringLiteral("Options/cs_cx")));
        EXPECT_EQ(settings.value(QStringLiteral("Options/cs_cx")).toInt(), frame.width());
    }
    // A stored rectangle is used; closing stores the window's own.
    QSettings settings;
    settings.setValue(QStringLiteral("Options/cs_x"), 120);
    settings.setValue(QStringLiteral("Options/cs_y"), 90);
    settings.setValue(QStringLiteral("Options/cs_cx"), 600);
    settings.setValue(QStringLiteral("Options/cs_cy"), 400);
    settings.sync();
    {
        CMainFrame frame(&application);
        EXPECT_EQ(frame.size(), QSize(600, 400));
        EXPECT_EQ(frame.pos(), QPoint(120, 90));
        frame.show();
        frame.close();
    }
    settings.sync();
    EXPECT_EQ(settings.value(QStringLiteral("Options/cs_cx")).toInt(), 770);
    EXPECT_EQ(settings.value(QStringLiteral("Options/cs_cy")).toInt(), 530);

    // Values at the ends of their range lie off the screen: the window is centred at its width.
    settings.setValue(QStringLiteral("Options/cs_x"), 2147483547);
    settings.setValue(QStringLiteral("Options/cs_y"), -2147483000);
    settings.setValue(QStringLiteral("Options/cs_cx"), 500);
    settings.setValue(QStringLiteral("Options/cs_cy"), 2147483647);
    settings.sync();
    {
        CMainFrame frame(&application);
        const QSize screen = frame.screen()->geometry().size();
        EXPECT_EQ(frame.width(), 500);
        EXPECT_EQ(frame.height(), screen.height() - 10);
        EXPECT_EQ(frame.pos(), QPoint(screen.width() / 2 - 250, 5));
    }

    // With some other option present but no rectangle, the default is used and nothing written.
    settings.remove(QStringLiteral("Options"));
    settings.setValue(QStringLiteral("Options/DisplayGrid"), 1);
    settings.sync();
    {
        CMainFrame frame(&application);
        EXPECT_FALSE(QSettings().contains(QStringLiteral("Options/cs_cx")));
    }
}
