/*
 * Takes the main frame's progress bar through begin, two steps and clear, checking where it sits
 * in the message pane and that the pane's text returns afterwards.
 */
#include "app/MainFrame.h"
#include "tests/app/NoCommands.h"
#include "view/ProgressBar.h"
#include "view/StatusBar.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(MainFrameProgress, RunsInsidePaneZeroAndGivesItsTextBack)
{
    NoCommands application;
    CMainFrame frame(&application);
    frame.show();
    // Lets the pending layout finish, since the pane's rectangle is compared with the bar's below.
    QCoreApplication::processEvents();

    ASSERT_TRUE(frame.BeginProgress(4));
    QProgressBar* control = frame.Progress().Control();
    ASSERT_NE(control, nullptr);
    const QRect pane = frame.StatusPanes()->PaneRect(CMainFrame::messagePane);
    // The whole pane (no text before the bar), a tenth of its height off at top and bottom.
    EXPECT_EQ(control->geometry().left(), pane.left());
    EXPECT_EQ(control->geometry().right(), pane.right());
    // Integer division: a pane 24 high puts the bar 2 below its top.
    EXPECT_EQ(control->geometry().top(), pane.top() + pane.height() / 10);
    EXPECT_EQ(control->maximum(), 4);

    EXPECT_TRUE(frame.StepProgress());
    EXPECT_TRUE(frame.StepProgress());
    EXPECT_EQ(control->value(), 2);

    frame.Progress().Clear();
    EXPECT_EQ(frame.Progress().Control(), nullptr);
    EXPECT_EQ(frame.StatusPanes()->PaneText(CMainFrame::messagePane), QStringLiteral("Ready "));
}
