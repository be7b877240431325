/*
 * Tests the properties sheet with real clicks and keys while two cards are open. CardsInFrame
 * supplies the shown frame and the input helpers, and two fixtures build on it. One opens two
 * cards with the same kind of element and is run for each page set, looking for clicks in the pane
 * that activate the wrong card. The other opens a two-sided card after a plain one and checks that
 * sheet and status bar follow side, selection, moves and active window. The window must be active
 * before input is sent, because the focus checks depend on it.
 */
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/PropFrame.h"
#include "app/RulerSplitterWnd.h"
#include "app/TabView.h"
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PropBlank.h"
#include "dialogs/PropShape.h"
#include "dialogs/PropShapeGeneral.h"
#include "dialogs/PropertyPage.h"
#include "document/PlaketsDoc.h"
#include "elements/ElementType.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "elements/Text.h"
#include "tests/app/NoCommands.h"
#include "tests/support/CardElements.h"
#include "view/PlaketsView.h"
#include "view/StatusBar.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One kind of element for the parameterised tests. It holds a factory and not an element, because
// each test builds two, one per card.
struct PageSetCase
{
    std::string name;
    std::function<std::unique_ptr<CElement>()> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageSetCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PageSetCase& pageSet, std::ostream* out)
{
    *out << pageSet.name;
}

std::unique_ptr<CElement> MakePicture()
{
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(Qt::darkGreen);
    return std::make_unique<CKvImage>(Point(60, 60), pixels, 350, 200, false);
}

// The main frame, shown and active, with the cards a test opens; mouse and keys reach its
// widgets as real events.
class CardsInFrame
{
protected:
    // EXPECT is used because ASSERT returns from the function and so cannot stand in a
    // constructor. An inactive window would leave QApplication::focusWidget() null and fail the
    // focus tests for the wrong reason.
    CardsInFrame()
    {
        frame.resize(1200, 900);
        frame.show();
        QApplication::setActiveWindow(&frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    CChildFrame* OpenCard(std::unique_ptr<CPlaketsDoc> document)
    {
        auto* child = new CChildFrame(std::move(document));
        frame.AddChildFrame(child);
        // Lets the new window be laid out and activated before a test clicks at positions inside
        // it.
        QCoreApplication::processEvents();
        return child;
    }

    CModelessPropSheet& Sheet() const { return *frame.PropertiesPane()->Sheet(); }

    // A real click on the element's middle in that card's view.
    static void ClickElement(const CChildFrame* card, const CElement& element)
    {
        CPlaketsView* view = card->CardView();
        const Rect rect = element.GetRect();
        // The middle is worked out in card units and then converted for the view: a rectangle from
        // (100, 80) to (200, 160) is clicked at (150, 120).
        const DevicePoint at =
            view->LogicalToDevicePoint(Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.ToQPoint());
        QCoreApplication::processEvents();
    }

    void ClickTab(int index) const
    {
        // Clicks the bar itself and does not set the current index, so that focus and activation
        // change as they would for a user. The index must be that of a tab now in the bar.
        QTabBar* bar = Sheet().Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }

    // The Apply button of a page that has one (the Image page applies through its effects).
    static void ClickApply(CPropertyPage& page)
    {
        if (auto* apply = page.findChild<QPushButton*>(QStringLiteral("apply"))) {
            QTest::mouseClick(apply, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }

    // The first control of a shown page that takes the focus from the keyboard.
    static QWidget* FirstFocusableControl(const CPropertyPage& page)
    {
        // Goes through the children in object order, which need not be the tab order. Controls on
        // a page behind another tab are not visible, so the page's tab has to be clicked first;
        // otherwise the result is null.
        for (QWidget* control : page.findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled())
                return control;
        return nullptr;
    }

    // Declared before the frame, which is given its address: members are destroyed in reverse
    // order, so it outlives the frame.
    NoCommands application;
    CMainFrame frame{&application};
};

// Two cards open, each holding one element of the kind under test, the second card's window
// active.
class PropertiesPaneWithTwoCards : public ::testing::TestWithParam<PageSetCase>, protected CardsInFrame
{
protected:
    void SetUp() override
    {
        first = OpenCard(CardWithElement());
        // Opened last, so this is the active card when a test begins.
        second = OpenCard(CardWithElement());
    }

    static std::unique_ptr<CPlaketsDoc> CardWithElement()
    {
        auto document = std::make_unique<CPlaketsDoc>();
        AddToCard(*document, GetParam().make());
        return document;
    }

    static CElement& ElementOf(const CChildFrame* card) { return *card->GetDocument()->elements.front(); }
    // This overload hides the base's two-argument one, hence the qualified call.
    static void ClickElement(const CChildFrame* card) { CardsInFrame::ClickElement(card, ElementOf(card)); }

    CChildFrame* first = nullptr;
    CChildFrame* second = nullptr;
};

TEST_P(PropertiesPaneWithTwoCards, ApplyThenEveryOtherTabKeepsTheCardActiveAndItsPagesShown)
{
    ClickElement(second);
    ASSERT_EQ(second->GetDocument()->selection.size(), 1u);
    // The expected tabs come from the element's type code and are compared by pointer, so a wrong
    // order fails as well.
    const std::vector<CPropertyPage*> pages = Sheet().PageSet(ElementOf(second).typeCode);
    ASSERT_EQ(Sheet().ShownPages(), pages);
    // Taken before any Apply, to show at the end that the values went to the second card's element
    // and left the first card alone.
    const Rect firstRect = ElementOf(first).GetRect();

    for (std::size_t applied = 0; applied < pages.size(); ++applied) {
        SCOPED_TRACE("Apply on page " + std::to_string(applied));
        ClickTab(int(applied));
        ASSERT_EQ(Sheet().ActivePage(), pages[applied]);
        ClickApply(*pages[applied]);
        // Starts at 0 and includes the tab just applied, so three pages give nine clicks after an
        // Apply, among them clicks on the tab that is already current.
        for (std::size_t next = 0; next < pages.size(); ++next) {
            ClickTab(int(next));
            EXPECT_EQ(frame.MdiArea()->activeSubWindow(), second);
            EXPECT_EQ(Sheet().ShownPages(), pages);
            EXPECT_EQ(Sheet().ActivePage(), pages[next]);
            for (CPropertyPage* page : pages)
                EXPECT_EQ(page->isVisible(), page == pages[next]);
        }
    }
    EXPECT_EQ(ElementOf(first).GetRect(), firstRect);
    EXPECT_TRUE(first->GetDocument()->selection.empty());
}

TEST_P(PropertiesPaneWithTwoCards, AControlOfAPageHoldingTheFocusStaysInThePaneWhenAnotherTabIsClicked)
{
    // As after the shadow or an effect dialog closes: the focus is back on the page's button.
    ClickElement(second);
    const std::vector<CPropertyPage*> pages = Sheet().PageSet(ElementOf(second).typeCode);
    for (std::size_t held = 0; held < pages.size(); ++held) {
        ClickTab(int(held));
        QWidget* control = FirstFocusableControl(*pages[held]);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
        // Without this the test could pass with the focus elsewhere, and hiding the page would
        // then prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), control);
        // Changing the tab hides the page that holds the focus, so Qt has to move the focus on.
        // The remainder wraps the last page round to the first: with three pages, 2 is followed by
        // 0.
        ClickTab(int((held + 1) % pages.size()));
        EXPECT_EQ(frame.MdiArea()->activeSubWindow(), second);
        EXPECT_TRUE(Sheet().isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(Sheet().ActivePage(), pages[(held + 1) % pages.size()]);
    }
}

// A two-sided card with a rectangle on each side, opened after a one-sided card.
class PropertiesPaneFollowsTheCard : public ::testing::Test, protected CardsInFrame
{
protected:
    void SetUp() override
    {
        auto other = std::make_unique<CPlaketsDoc>();
        other->cardWidth = 200;
        // The fine width is the same width times 1000. The status bar test expects 200 to read as
        // 2.000 inch, different from the other card's 3.500.
        other->cardWidthFine = 200000;
        otherCard = OpenCard(std::move(other));
        auto document = std::make_unique<CPlaketsDoc>();
        document->sideCount = 2;
        // The last argument is the side. The returned pointers stay usable after the document
        // moves into its frame, because the elements themselves are not moved.
        front = AddToCard(*document, std::make_unique<CRectangle>(Point(100, 80), Point(200, 160)), 1);
        back = AddToCard(*document, std::make_unique<CRectangle>(Point(220, 90), Point(300, 150)), 2);
        card = OpenCard(std::move(document));
        view = card->CardView();
    }

    // The cast is unchecked: it relies on the tab view being in row 1, column 0 of the splitter.
    CTabView& TaskPane() const { return *static_cast<CTabView*>(card->Splitter()->GetPane(1, 0)); }

    QString Pane(int index) const { return frame.StatusPanes()->PaneText(index); }

    CChildFrame* otherCard = nullptr;
    CChildFrame* card = nullptr;
    CPlaketsView* view = nullptr;
    CElement* front = nullptr;
    CElement* back = nullptr;
};

TEST_F(PropertiesPaneFollowsTheCard, TurningToTheBackShowsTheBlankPageThenTheBackElementsOwn)
{
    ClickElement(card, *front);
    ASSERT_EQ(Sheet().ActivePage(), &Sheet().StylePage());
    QTest::mouseClick(&TaskPane(), Qt::LeftButton, {}, CTabView::backTab.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(card->GetDocument()->currentSide, 2);
    EXPECT_EQ(Sheet().ActivePage(), &Sheet().BlankPage());

    ClickElement(card, *back);
    ASSERT_EQ(Sheet().ActivePage(), &Sheet().StylePage());
    // The front rectangle starts at 100, so a page still filled from it would fail here.
    EXPECT_EQ(Sheet().SizePosPage().values.left, 220);
}

TEST_F(PropertiesPaneFollowsTheCard, SizeAndPosShowsWhereArrowKeysAndADragMoveTheElement)
{
    ClickElement(card, *front);
    ClickTab(1);
    ASSERT_EQ(Sheet().ActivePage(), &Sheet().SizePosPage());
    const QString before = Sheet().SizePosPage().findChild<QLineEdit*>(QStringLiteral("left"))->text();
    // The click on the tab may have left the focus in the sheet, and the arrow keys are meant for
    // the view.
    view->setFocus();
    // With Ctrl the arrow moves the element by 10, from 100 to 110; the plain arrow below moves it
    // by 1, from 80 to 81.
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Sheet().SizePosPage().values.left, 110);
    EXPECT_EQ(Sheet().SizePosPage().values.top, 81);
    // Checks that the edit field itself was refreshed along with the page's values; the number
    // format is left open.
    EXPECT_NE(Sheet().SizePosPage().findChild<QLineEdit*>(QStringLiteral("left"))->text(), before);
    EXPECT_EQ(Sheet().ActivePage(), &Sheet().SizePosPage());

    // The start point still lies inside the element, which now begins at (110, 81). The drag is 20
    // across and 30 down, giving 130 and 111.
    const DevicePoint from = view->LogicalToDevicePoint(Point(150, 120));
    const DevicePoint to = view->LogicalToDevicePoint(Point(170, 150));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from.ToQPoint());
    QTest::mouseMove(view->viewport(), to.ToQPoint());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to.ToQPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(front->GetRect().left, 130);
    EXPECT_EQ(Sheet().SizePosPage().values.left, 130);
    EXPECT_EQ(Sheet().SizePosPage().values.top, 111);
}

TEST_F(PropertiesPaneFollowsTheCard, TheStatusBarShowsTheActiveCardsSizeAndSelection)
{
    ClickElement(card, *front);
    // A hundred card units make an inch, so 100 by 80 reads as 1.00 x 0.80.
    EXPECT_EQ(Pane(CPlaketsView::selectionPane), QStringLiteral("Selected Object: 1.00 x 0.80 inch"));
    QTest::mouseClick(&TaskPane(), Qt::LeftButton, {}, CTabView::backTab.center());
    // With nothing selected on the new side the pane holds a single space, not an empty string.
    EXPECT_EQ(Pane(CPlaketsView::selectionPane), QStringLiteral(" "));

    frame.MdiArea()->setActiveSubWindow(otherCard);
    EXPECT_EQ(Pane(CPlaketsView::cardSizePane), QStringLiteral("Card Size: 2.000 x 2.000 inch"));
    frame.MdiArea()->setActiveSubWindow(card);
    EXPECT_EQ(Pane(CPlaketsView::cardSizePane), QStringLiteral("Card Size: 3.500 x 2.000 inch"));
}

TEST_F(PropertiesPaneFollowsTheCard, ThePaneTurningBlankWhileItHoldsTheFocusLeavesTheCardActive)
{
    ClickElement(card, *front);
    ClickTab(0);
    QWidget* control = FirstFocusableControl(Sheet().StylePage());
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::OtherFocusReason);
    // Called directly, so the page goes away under the focused control without any click that
    // could activate a window.
    Sheet().ShowPagesFor(ElementType::Base);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.MdiArea()->activeSubWindow(), card);
    // isAncestorOf is false for the widget itself, so focus on the sheet needs its own check.
    EXPECT_TRUE(Sheet().isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &Sheet());
}

// Runs both parameterised tests for four kinds of element, eight runs in all. The last lambda
// turns the name into the test's suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EachPageSet, PropertiesPaneWithTwoCards,
    ::testing::Values(
        PageSetCase{"Shape", [] { return std::make_unique<CRectangle>(Point(100, 80), Point(200, 160)); }},
        PageSetCase{"Picture", MakePicture},
        PageSetCase{"Text", [] { return std::make_unique<CText>(Point(100, 80), Point(240, 120)); }},
        PageSetCase{"Line", [] { return std::make_unique<CLine>(Point(100, 80), Point(240, 160)); }}),
    [](const ::testing::TestParamInfo<PageSetCase>& info) { return info.param.name; });

} // namespace
