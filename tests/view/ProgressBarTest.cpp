/*
 * Checks a progress bar laid over one pane of a status bar: its geometry, value range and text,
 * and what the pane shows once the bar is gone. The fixture shows a real window with three panes,
 * and its tests compare the control with a rectangle that Expected works out from the pane, the
 * font and the percentage. The bar is reached through the window, never by handing over the status
 * bar. The last two tests leave out the fixture to cover owners without a status bar and one
 * nested deeper.
 */
#include "view/ProgressBar.h"

#include "view/StatusBar.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A main window with the frame's status panes: the message pane, then fixed-width panes.
class ProgressBarTest : public ::testing::Test
{
protected:
    ProgressBarTest()
    {
        // The window owns the status bar through Qt's parent link, so this raw pointer is not
        // deleted here.
        bar = new CStatusBar(&window);
        window.setStatusBar(bar);
        bar->SetPanes({{0, 0, QStringLiteral("Ready")},
                       {165, 150, QStringLiteral("Card Size")},
                       {130, 150, QStringLiteral("x,y")}});
        window.resize(900, 300);
        window.show();
        // Lets the pending show and layout events run, so that the pane rectangles are final
        // before a test reads them.
        QCoreApplication::processEvents();
    }

    // Where the bar belongs in the pane: after the text and four blanks, sizePercent of what is
    // left, a tenth of the pane's height off the top and the bottom.
    QRect Expected(int pane, const QString& text, int sizePercent) const
    {
        const QRect paneRect = bar->PaneRect(pane);
        const QFontMetrics metrics(bar->font());
        int left = paneRect.left();
        if (!text.isEmpty())
            left += metrics.horizontalAdvance(text) + 4 * metrics.horizontalAdvance(QLatin1Char(' '));
        // One past the last pixel, unlike QRect::right(), so a bar of 100 percent ends on the same
        // pixel as the pane.
        const int right = paneRect.left() + paneRect.width();
        // The part left out is rounded down, not the bar: 30 percent of 101 free pixels is 101 -
        // 70 * 101 / 100 = 31, while 30 * 101 / 100 would give 30.
        const int width = (right - left) - (100 - sizePercent) * (right - left) / 100;
        const int inset = paneRect.height() / 10;
        return QRect(left, paneRect.top() + inset, width, paneRect.height() - 2 * inset);
    }

    // The order matters: progress takes the window's address and is destroyed before it, while the
    // status bar still exists. progress is also built before the constructor body adds the status
    // bar, so it cannot rely on finding one in its own constructor.
    QMainWindow window;
    CStatusBar* bar = nullptr;
    CProgressBar progress{&window};
};

} // namespace

TEST_F(ProgressBarTest, SitsAfterTheTextAndReachesThePaneEdge)
{
    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 9, 0));
    QProgressBar* control = progress.Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), bar);
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->geometry(), Expected(0, QStringLiteral("Processing"), 100));
    EXPECT_EQ(control->geometry().right(), bar->PaneRect(0).right());
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Processing"));
    EXPECT_EQ(control->minimum(), 0);
    EXPECT_EQ(control->maximum(), 9);
}

TEST_F(ProgressBarTest, RenderedBarFillsItsRectangle)
{
    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 4, 0));
    // At the maximum the fill covers the whole width, so both of its ends can be measured.
    progress.SetPos(4);
    QCoreApplication::processEvents();
    const QRect expected = Expected(0, QStringLiteral("Processing"), 100);
    const QImage image = bar->grab().toImage();

    // Along the middle row the bar's fill colour starts and ends at the bar's edges (give or take
    // the style's frame), and nowhere over the text.
    const QRgb fill = image.pixel(expected.center());
    const int row = expected.center().y();
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, row) == fill) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // The fill colour was read from this same row, so the scan meets at least the centre pixel and
    // neither end stays -1.
    EXPECT_NEAR(first, expected.left(), 3);
    EXPECT_NEAR(last, expected.right(), 3);
    EXPECT_NE(image.pixel(expected.left() - 2, row), fill);
}

TEST_F(ProgressBarTest, SizeAndTextShapeTheBar)
{
    struct Case
    {
        QString text;
        int sizePercent;
        int pane;
    };
    for (const Case& test :
         {Case{QString(), 100, 0}, Case{QString(), 50, 0}, Case{QStringLiteral("Saving"), 30, 0},
          Case{QStringLiteral("Saving"), 0, 1}, Case{QStringLiteral("A rather long text"), 100, 2}}) {
        SCOPED_TRACE(test.text.toStdString() + " " + std::to_string(test.sizePercent));
        ASSERT_TRUE(progress.Create(test.text, test.sizePercent, 10, test.pane));
        EXPECT_EQ(progress.Control()->geometry(), Expected(test.pane, test.text, test.sizePercent));
        progress.Clear();
    }

    // A text wider than the pane leaves the bar no room at all.
    ASSERT_TRUE(progress.Create(QString(200, QLatin1Char('W')), 100, 10, 1));
    // 200 letters are wider than the 150 pixels of pane 1, so right - left is negative and
    // Expected would give a negative width. Only the width is compared, and it must stop at 0.
    EXPECT_EQ(progress.Control()->width(), 0);
}

TEST_F(ProgressBarTest, NewTextMovesTheBar)
{
    ASSERT_TRUE(progress.Create(QString(), 100, 10, 0));
    progress.SetText(QStringLiteral("Processing"));
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Processing"));
    EXPECT_EQ(progress.Control()->geometry(), Expected(0, QStringLiteral("Processing"), 100));
}

TEST_F(ProgressBarTest, FollowsThePaneWhenTheWindowResizes)
{
    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 10, 0));
    // Only the message pane grows, as the others have fixed widths. The test does not call Resize,
    // so the bar has to follow by itself.
    window.resize(1200, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.Control()->geometry(), Expected(0, QStringLiteral("Processing"), 100));
    EXPECT_EQ(progress.Control()->geometry().right(), bar->PaneRect(0).right());
}

TEST_F(ProgressBarTest, StepsAndPositionsStayInRange)
{
    ASSERT_TRUE(progress.Create(QString(), 100, 10, 0));
    QProgressBar* control = progress.Control();
    EXPECT_EQ(control->value(), 0);

    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(control->value(), 2);

    progress.SetStep(4);
    progress.StepIt();
    EXPECT_EQ(control->value(), 6);

    // QProgressBar ignores a value outside its range, so 10 and 0 show that the position is
    // clamped before it gets there.
    progress.SetPos(20);
    EXPECT_EQ(control->value(), 10);
    progress.SetPos(-3);
    EXPECT_EQ(control->value(), 0);

    // Past the upper end the bar starts over.
    progress.SetPos(8);
    // The step is still 4: 8 + 4 = 12 is 2 past the upper end of 10, and the bar shows 2.
    progress.StepIt();
    EXPECT_EQ(control->value(), 2);

    // The third argument replaces the step of 4 by 1. 6 + 1 lands exactly on the upper end, which
    // does not start the bar over.
    progress.SetRange(5, 7, 1);
    progress.SetPos(6);
    progress.StepIt();
    EXPECT_EQ(control->value(), 7);
}

TEST_F(ProgressBarTest, ClearGivesThePaneItsTextBack)
{
    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 10, 0));
    progress.Clear();
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Ready "));
    EXPECT_EQ(progress.Control(), nullptr);
    // No events run after Clear, so the control must be gone at once, not merely hidden or waiting
    // for a deferred delete.
    EXPECT_EQ(bar->findChild<QProgressBar*>(), nullptr);

    // A second clear finds no control and changes nothing.
    bar->SetPaneText(0, QStringLiteral("Draw a Rectangle"));
    progress.Clear();
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Draw a Rectangle"));

    // Other panes get back what they showed before.
    ASSERT_TRUE(progress.Create(QStringLiteral("Saving"), 100, 10, 2));
    EXPECT_EQ(bar->PaneText(2), QStringLiteral("Saving"));
    progress.Clear();
    EXPECT_EQ(bar->PaneText(2), QStringLiteral("x,y "));
}

TEST_F(ProgressBarTest, EachJobGetsAFreshlyFittedBar)
{
    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 10, 0));
    const QRect first = progress.Control()->geometry();
    progress.Clear();

    ASSERT_TRUE(progress.Create(QStringLiteral("Processing"), 100, 10, 0));
    EXPECT_EQ(progress.Control()->geometry(), first);

    // Creating again while a bar is shown replaces it.
    ASSERT_TRUE(progress.Create(QString(), 50, 10, 0));
    EXPECT_EQ(bar->findChildren<QProgressBar*>().size(), 1);
    EXPECT_EQ(progress.Control()->geometry(), Expected(0, QString(), 50));
}

TEST_F(ProgressBarTest, DestroyingTheObjectClearsTheBar)
{
    {
        CProgressBar job(&window);
        ASSERT_TRUE(job.Create(QStringLiteral("Processing"), 100, 10, 0));
    }
    EXPECT_EQ(bar->findChild<QProgressBar*>(), nullptr);
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Ready "));
}

TEST(ProgressBarWithoutStatusBar, RefusesAndIgnoresEverything)
{
    QMainWindow bare;
    auto nowhere = std::make_unique<QWidget>();
    // A main window without a status bar, a plain widget and no owner at all must behave alike.
    for (QWidget* owner : {static_cast<QWidget*>(&bare), nowhere.get(), static_cast<QWidget*>(nullptr)}) {
        CProgressBar progress(owner);
        EXPECT_EQ(progress.GetStatusBar(), nullptr);
        EXPECT_FALSE(progress.Create(QStringLiteral("Processing"), 100, 10, 0));
        progress.SetPos(3);
        progress.StepIt();
        progress.SetText(QStringLiteral("x"));
        EXPECT_FALSE(progress.Resize());
        progress.Clear();
        EXPECT_EQ(progress.Control(), nullptr);
    }
}

TEST(ProgressBarWithoutStatusBar, StatusBarDeepInsideIsFoundAndUnknownPanesRefused)
{
    QWidget frame;
    // Declared after its parent, so it is destroyed first and leaves the parent's child list; the
    // other way round the parent would delete an object on the stack.
    QWidget inner(&frame);
    auto* bar = new CStatusBar(&inner);
    bar->SetPanes({{0, 0, QStringLiteral("Ready")}});
    CProgressBar progress(&frame);
    EXPECT_EQ(progress.GetStatusBar(), bar);
    EXPECT_FALSE(progress.Create(QString(), 100, 10, 1));
    EXPECT_FALSE(progress.Create(QString(), 100, 10, -1));
    EXPECT_TRUE(progress.Create(QString(), 100, 10, 0));
}
