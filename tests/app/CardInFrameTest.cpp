/*
 * Drives a card with mouse events inside the main frame and checks what reaches the context menu
 * and the status bar. The fixture opens one card per test, and its helpers turn card points into
 * viewport pixels, so positions are given in card units wherever the view is scrolled. The units
 * run 100 to the inch and the mouse text counts from 50, 50, which is how the expected pane texts
 * follow from the points used. UnitType is global, so SetUp puts it back to inches before each
 * test.
 */
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/Rectangle.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"
#include "tests/app/NoCommands.h"
#include "view/GeneralOptions.h"
#include "view/PlaketsView.h"
#include "view/StatusBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main frame with one blank card open at 100 %, the way the user meets it; mouse and keys
// reach the card view as real events.
class CardInFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnitType = 0;
        frame.resize(1100, 800);
        frame.show();
        OpenCard();
    }

    void OpenCard()
    {
        frame.AddChildFrame(new CChildFrame(std::make_unique<CPlaketsDoc>()));
        QCoreApplication::processEvents();
        frame.UpdateCommandStates();
    }

    // Needs an open card: the active child frame is dereferenced unchecked, so neither this nor
    // the helpers built on it may be called once the last card is closed.
    CPlaketsView* View() const { return frame.ActiveChildFrame()->CardView(); }
    CPlaketsDoc& Document() const { return *View()->GetDocument(); }
    QWidget* Surface() const { return View()->viewport(); }
    QString Pane(int index) const { return frame.StatusPanes()->PaneText(index); }

    // The pixel of a card point (card units) in the view, wherever it is scrolled.
    QPoint At(int x, int y) const { return View()->LogicalToDevicePoint(Point(x, y)).ToQPoint(); }

    QStringList RightClickMenu(const QPoint& at)
    {
        // QTest sends just the press and the release, so the context menu event is sent by hand.
        // The menu has to open without blocking, or sendEvent would not return in time to look it
        // up.
        QTest::mouseClick(Surface(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Surface()->mapToGlobal(at));
        QApplication::sendEvent(Surface(), &event);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        // No popup gives an empty list, which is why callers assert the size before they index it.
        if (!menu)
            return texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + (action->isEnabled() ? "" : " (off)"));
        // A popup left open would take the next click meant for the card.
        menu->close();
        return texts;
    }

    // Declared before the frame, which keeps its address: members are built in this order and
    // destroyed in reverse.
    NoCommands application;
    CMainFrame frame{&application};
};

} // namespace

TEST_F(CardInFrame, TheCardMenuTakesTheBackgroundCaptionsFromTheUpdatePass)
{
    const QStringList blank = RightClickMenu(At(300, 200));
    ASSERT_EQ(12, blank.size());
    EXPECT_EQ("Select Background...", blank[4]);
    EXPECT_EQ("&Remove Background (off)", blank[5]);

    auto background = std::make_unique<CBkgImage>(QImage(20, 10, QImage::Format_ARGB32), 350, 200);
    background->side = 1;
    Document().elements.insert(Document().elements.begin(), std::move(background));
    // The background went straight into the element list, past any command, so the update pass is
    // run here before the menu is read again.
    frame.UpdateCommandStates();
    const QStringList withBackground = RightClickMenu(At(300, 200));
    ASSERT_EQ(12, withBackground.size());
    EXPECT_EQ("Change Background...", withBackground[4]);
    EXPECT_EQ("Remove Background", withBackground[5]);
}

TEST_F(CardInFrame, TheStatusBarFollowsTheMouseAndTheSizeThroughAResize)
{
    auto rectangle = std::make_unique<CRectangle>(Point(100, 100), Point(150, 150));
    rectangle->side = 1;
    Document().elements.push_back(std::move(rectangle));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, At(120, 120));
    QTest::mouseMove(Surface(), At(152, 152));
    EXPECT_EQ("Selected Object: 0.50 x 0.50 inch", Pane(4));

    // The bottom-right handle dragged 30 units right and 20 down.
    QTest::mousePress(Surface(), Qt::LeftButton, {}, At(152, 152));
    // The dragged edges go to the mouse point itself, not by the distance moved from 152, 152: 165
    // - 100 gives 0.65 inch and 160 - 100 gives 0.60. The mouse text is (165 - 50) / 100 = 1.15.
    QTest::mouseMove(Surface(), At(165, 160));
    EXPECT_EQ("Mouse: 1.15, 1.10 inch", Pane(2));
    EXPECT_EQ("Selected Object: 0.65 x 0.60 inch", Pane(4));
    QTest::mouseMove(Surface(), At(180, 170));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, At(180, 170));
    EXPECT_EQ("Mouse: 1.30, 1.20 inch", Pane(2));
    EXPECT_EQ("Selected Object: 0.80 x 0.70 inch", Pane(4));

    // A move of the selection: the mouse text follows it.
    QTest::mousePress(Surface(), Qt::LeftButton, {}, At(130, 130));
    QTest::mouseMove(Surface(), At(200, 180));
    EXPECT_EQ("Mouse: 1.50, 1.30 inch", Pane(2));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, At(200, 180));
    // Moved by the drag from 130, 130 to 200, 180, so 70 right and 50 down: 100, 100, 180, 170
    // becomes 170, 150, 250, 220.
    EXPECT_EQ(Rect(170, 150, 250, 220), Document().elements.back()->GetRect());
    EXPECT_EQ("Selected Object: 0.80 x 0.70 inch", Pane(4));

    // A click beside it selects nothing; a right press on it selects it again.
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, At(400, 230));
    // With nothing selected the pane holds one space, not an empty text.
    EXPECT_EQ(" ", Pane(4));
    QTest::mousePress(Surface(), Qt::RightButton, {}, At(200, 180));
    EXPECT_EQ("Selected Object: 0.80 x 0.70 inch", Pane(4));
    QTest::mouseRelease(Surface(), Qt::RightButton, {}, At(200, 180));
}

TEST_F(CardInFrame, OptionsShowsTheStatusTextsInTheNewUnitAtOnce)
{
    ModalDialog<GeneralOptions>::Install([](GeneralOptions& options) {
        options.unitType = 1;
        return true;
    });
    // The double click lands elsewhere, so the text expected in pane 2 comes from the cursor's
    // position: (100 - 50) / 100 is 0.5 inch, or 1.27 cm.
    QCursor::setPos(Surface()->mapToGlobal(At(100, 100)));
    QTest::mouseDClick(Surface(), Qt::LeftButton, {}, At(600, 400)); // on the desk: Options
    // The installed answer is static and would otherwise serve later tests too.
    ModalDialog<GeneralOptions>::Install({});
    EXPECT_EQ("Card Size: 8.890 x 5.080 cm", Pane(1));
    // The mouse text too, where the mouse is.
    EXPECT_EQ("Mouse: 1.27, 1.27 cm", Pane(2));
    UnitType = 0;
}

TEST_F(CardInFrame, WithNoCardOpenTheCardPanesShowWhatTheyShowedAtStartUp)
{
    OpenCard();
    ASSERT_EQ(2, frame.MdiArea()->subWindowList().size());
    QTest::mouseMove(Surface(), At(100, 100));
    EXPECT_EQ("Card Size: 3.500 x 2.000 inch", Pane(1));
    EXPECT_EQ("Zoom:100%", Pane(3));

    // One of two closed: the other card's texts stay.
    frame.ActiveChildFrame()->close();
    // Lets the close finish before the panes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ("Card Size: 3.500 x 2.000 inch", Pane(1));
    EXPECT_EQ("Zoom:100%", Pane(3));

    frame.MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ("x,y", Pane(1));
    EXPECT_EQ("Card Size", Pane(2));
    EXPECT_EQ("Size", Pane(3));
    EXPECT_EQ("Zoom", Pane(4));
}
