/*
 * Drives a property sheet through the SheetTest fixture and checks which pages an element brings
 * up, what their controls show, and when an edit goes on to the view. Show takes the part of the
 * card view: it first switches the page set by type code and then loads the pages of that set, so
 * the order of its two steps matters. The tests then choose a tab, act on a control found by its
 * object name, and compare the page with the applies counted by the fixture's recording view. Many
 * of them expect a count of zero, because showing, leaving or tabbing through a page must not
 * change an element.
 */
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PageEdit.h"
#include "dialogs/PropBlank.h"
#include "dialogs/PropImgEdit.h"
#include "dialogs/PropLine.h"
#include "dialogs/PropShape.h"
#include "dialogs/PropShapeGeneral.h"
#include "dialogs/PropText.h"
#include "document/PlaketsDoc.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "elements/Text.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "view/Label.h"
#include "view/PlaketsView.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace {

// Reads the captions from left to right, so a comparison checks the order of the pages as well as
// their names.
QStringList TabCaptions(const CModelessPropSheet& sheet)
{
    QStringList captions;
    for (int index = 0; index < sheet.Tabs()->count(); ++index)
        captions.append(sheet.Tabs()->tabText(index));
    return captions;
}

std::unique_ptr<CKvImage> Picture(int width, int height)
{
    QImage pixels(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before the picture takes it.
    pixels.fill(Qt::red);
    return std::make_unique<CKvImage>(Point(60, 60), pixels, 1000, 1000, false);
}

// As the card view shows an element's pages.
void Show(CModelessPropSheet& sheet, const CElement* element)
{
    // Null stands for no selection. It asks for the page set of the Base type, which is the blank
    // page, and there are no values to load after that.
    sheet.ShowPagesFor(element ? element->typeCode : ElementType::Base);
    if (!element)
        return;
    // Any type other than text and line falls through to the shape pages, which is how pictures
    // and rectangles come to share them.
    if (element->typeCode == ElementType::Text)
        sheet.LoadTextPages(*element);
    else if (element->typeCode == ElementType::Line)
        sheet.LoadLinePage(*element);
    else
        sheet.LoadShapePages(*element);
}

} // namespace

TEST_F(SheetTest, EachKindOfElementShowsItsPageSet)
{
    const auto picture = Picture(4, 4);
    const CRectangle rectangle(Point(60, 60), Point(160, 110));
    const CLine line(Point(60, 60), Point(160, 60));
    const CText text(Point(60, 60), Point(160, 110));
    struct Case
    {
        const CElement* element;
        QStringList captions;
        QWidget* active;
    };
    // The doubled ampersand is how Qt writes a literal one in a tab caption, and tabText() gives
    // it back doubled. The table holds bare pointers, so the elements above must outlive it.
    const Case cases[] = {
        {picture.get(), {"Image", "Style", "Size && Pos"}, &sheet->ImagePage()},
        {&rectangle, {"Style", "Size && Pos"}, &sheet->StylePage()},
        {&line, {"Line"}, &sheet->LinePage()},
        {&text, {"Text", "Font"}, &sheet->TextPage()},
        {nullptr, {""}, &sheet->BlankPage()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.captions.join(',').toStdString());
        // From another page set, and again from its own.
        for (int repeat = 0; repeat < 2; ++repeat) {
            // Moves to the last tab first. The expected page is the first one of each set, so a
            // sheet that merely kept its current tab would fail for the sets with more than one
            // page.
            sheet->Tabs()->setCurrentIndex(sheet->Tabs()->count() - 1);
            Show(*sheet, test.element);
            EXPECT_EQ(TabCaptions(*sheet), test.captions);
            EXPECT_EQ(sheet->Tabs()->currentWidget(), test.active);
            // The tab bar is hidden for the blank page alone; the single page of a line keeps its
            // tab.
            EXPECT_EQ(sheet->Tabs()->tabBar()->isVisible(), test.element != nullptr);
        }
    }
}

TEST_F(SheetTest, ARectangleAfterAPictureShowsTheStylePageInShapeMode)
{
    // The picture is a temporary and is destroyed at the end of this statement. From here on the
    // pages can only work with what they took over while Show ran.
    Show(*sheet, Picture(4, 4).get());
    sheet->Tabs()->setCurrentWidget(&sheet->StylePage());
    CPropShape& style = sheet->StylePage();
    // Pictures and rectangles use the same check box under the same object name; only its caption
    // changes with the kind of element.
    EXPECT_EQ(Find<QCheckBox>(style, "noFill")->text(), QStringLiteral("Based on Height"));
    EXPECT_TRUE(Find<QLabel>(style, "aspectLabel")->isVisible());

    const CRectangle rectangle(Point(60, 60), Point(160, 110));
    Show(*sheet, &rectangle);
    EXPECT_EQ(Find<QCheckBox>(style, "noFill")->text(), QStringLiteral("No Fill Inside"));
    EXPECT_EQ(Find<QCheckBox>(style, "showShadow")->text(), QStringLiteral("Show Shadow"));
    EXPECT_TRUE(Find<QPushButton>(style, "shadowSettings")->isVisible());
    EXPECT_FALSE(Find<QLabel>(style, "aspectLabel")->isVisible());
}

TEST_F(SheetTest, APageShowsTheLoadedValuesWhenItsTabIsChosen)
{
    CRectangle first(Point(60, 60), Point(160, 110));
    Show(*sheet, &first);
    // Left is (150 - 50) / 100 = 1 and height is (170 - 70) / 100 = 1. The first rectangle would
    // give 0.1 and 0.5, so stale values cannot pass for the new ones.
    CRectangle second(Point(150, 70), Point(200, 170));
    second.locked = 1;
    Show(*sheet, &second);
    // The values were loaded while the style page was in front, so this page has to show them
    // although it was hidden at the time.
    sheet->Tabs()->setCurrentWidget(&sheet->SizePosPage());
    EXPECT_EQ(Find<CPageEdit>(sheet->SizePosPage(), "left")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find<CPageEdit>(sheet->SizePosPage(), "height")->text(), QStringLiteral("1"));
    EXPECT_FALSE(Find<CPageEdit>(sheet->SizePosPage(), "left")->isEnabled());
    EXPECT_EQ(view.Applies(), 0);
}

TEST_F(SheetTest, AnEditLeftWhileThePagesChangeNeverAppliesToTheNextElement)
{
    CRectangle first(Point(60, 60), Point(160, 110));
    Show(*sheet, &first);
    sheet->Tabs()->setCurrentWidget(&sheet->SizePosPage());
    CPageEdit* width = Find<CPageEdit>(sheet->SizePosPage(), "width");
    width->setFocus();
    width->selectAll();
    // The text is typed but not committed, because the field still has the focus when the page set
    // changes below.
    QTest::keyClicks(width, "2.5");

    // The selection moves on (by keyboard) to another rectangle, then to a line.
    CRectangle second(Point(70, 70), Point(120, 120));
    Show(*sheet, &second);
    sheet->Tabs()->setCurrentWidget(&sheet->SizePosPage());
    // With the focus back in the field, the change to the line's page set takes the page away once
    // more, this time without any typing.
    width->setFocus();
    const CLine line(Point(60, 60), Point(160, 60));
    Show(*sheet, &line);
    EXPECT_EQ(view.Applies(), 0);
    // 50 is the width of the second rectangle, 120 - 70. The abandoned 2.5 would have left 250
    // here.
    EXPECT_EQ(sheet->SizePosPage().values.width, 50);
}

TEST_F(SheetTest, TabbingThroughEveryControlAppliesNothing)
{
    const auto picture = Picture(400, 200);
    // Such coordinates fall on odd hundredths: the left edge is 63 - 50 = 13 of them. A field that
    // dropped a digit would read back a different value and count as an edit.
    const CRectangle rectangle(Point(63, 71), Point(163, 129));
    const CLine line(Point(79, 61), Point(179, 61));
    CText text(Point(67, 73), Point(167, 103));
    // The line break is stored as carriage return and line feed, and must come through its page
    // without looking like a change.
    text.text = "Two\r\nlines";
    text.font.lfHeight = 14;
    for (const CElement* element :
         std::initializer_list<const CElement*>{picture.get(), &rectangle, &line, &text}) {
        Show(*sheet, element);
        for (int tab = 0; tab < sheet->Tabs()->count(); ++tab) {
            sheet->Tabs()->setCurrentIndex(tab);
            // Puts the focus on the first child that the Tab key can reach, so that the key
            // presses below start inside the page.
            for (QWidget* control : sheet->Tabs()->currentWidget()->findChildren<QWidget*>())
                if (control->focusPolicy() & Qt::TabFocus && control->isEnabled() && control->isVisible()) {
                    control->setFocus(Qt::TabFocusReason);
                    break;
                }
            // The focus moves with each press, so the receiving widget is looked up anew every
            // time.
            for (int step = 0; step < 40; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    EXPECT_EQ(view.Applies(), 0);
}

TEST_F(SheetTest, ThePaneIsShownAgainAfterItWasClosed)
{
    QMainWindow frame;
    auto* pane = new QDockWidget(QStringLiteral("Properties"), &frame);
    // A second sheet, apart from the fixture's own, because ShowPane needs a dock widget around
    // it. The parent chain up to the frame deletes both pane and sheet.
    auto* hosted = new CModelessPropSheet(ElementType::Base, pane);
    pane->setWidget(hosted);
    frame.addDockWidget(Qt::RightDockWidgetArea, pane);
    frame.show();
    pane->close();
    // isHidden() tells whether the pane itself was hidden, whatever the state of its parents.
    ASSERT_TRUE(pane->isHidden());
    hosted->ShowPane();
    EXPECT_FALSE(pane->isHidden());
}

TEST_F(SheetTest, ClosingTheCardViewShowsTheBlankPage)
{
    // Makes the fixture's sheet the current one before the view exists, so that the view's calls
    // arrive at it.
    IPropertiesSheet::Install(sheet);
    CPlaketsDoc document;
    auto cardView = std::make_unique<CPlaketsView>(&document);
    const CRectangle rectangle(Point(60, 60), Point(160, 110));
    cardView->ShowElementProperties(&rectangle, false);
    ASSERT_EQ(sheet->ActivePage(), &sheet->StylePage());
    // Destroying the view is the step under test: it has to take the sheet off the element's pages
    // by itself.
    cardView.reset();
    EXPECT_EQ(sheet->ActivePage(), &sheet->BlankPage());
    // The sheet gone, the view and the document find the stand-in again.
    delete sheet;
    EXPECT_NE(&IPropertiesSheet::Current(), static_cast<IPropertiesSheet*>(sheet));
}

TEST_F(SheetTest, TheBlankPageListsWhatTheUserCanDo)
{
    const CPropBlank& blank = sheet->BlankPage();
    EXPECT_EQ(blank.Heading()->text(), QStringLiteral(" What you can do: "));
    EXPECT_TRUE(blank.Heading()->font().bold());
    EXPECT_EQ(blank.Heading()->font().pointSize(), 10);
    // Only the first tip, the start of the second and the end of the text are compared, so the
    // tips between them can be reworded freely.
    EXPECT_TRUE(blank.Tips()->text().startsWith(
        QStringLiteral("\n 1. To change a text - double click on it\n\n 2.")));
    EXPECT_TRUE(blank.Tips()->text().endsWith(QStringLiteral("5. For detailed help - Go to HELP menu")));
    EXPECT_EQ(blank.Tips()->font().pointSize(), 9);
}

TEST_F(SheetTest, WithoutAnActiveViewAPageTakesItsControlsButSendsNothing)
{
    const CLine line(Point(60, 60), Point(160, 60));
    Show(*sheet, &line);
    // An empty lookup means that no card view is active. Install returns the one it replaces,
    // which is put back below because the lookup is shared beyond this test.
    const ActiveCardView::Lookup recording = ActiveCardView::Install({});
    Click(Find<QCheckBox>(sheet->LinePage(), "lock"));
    // The click still reaches the page's own values; only the way to the view is cut.
    EXPECT_EQ(sheet->LinePage().values.lock, 1);
    ActiveCardView::Install(recording);
    EXPECT_EQ(view.Applies(), 0);
}

TEST(PropertyPage, APageOutsideTheSheetAppliesNothing)
{
    RecordingView view;
    // A page without a parent belongs to no sheet, and this test runs without the fixture that
    // would create one.
    CPropLine page(nullptr);
    page.show();
    Click(page.findChild<QPushButton*>(QStringLiteral("apply")));
    Click(page.findChild<QCheckBox*>(QStringLiteral("lock")));
    // Shows that the clicks did arrive, so the empty message list below is not due to a click that
    // missed.
    ASSERT_TRUE(page.findChild<QCheckBox*>(QStringLiteral("lock"))->isChecked());
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SheetTest, AssistiveToolsReachTheControlsOfTheShownPageOnly)
{
    const CRectangle rectangle(Point(60, 60), Point(160, 110));
    Show(*sheet, &rectangle);
    // Asks for the page's accessible children, the way a screen reader walks the window. A page
    // behind another tab has to report none.
    const auto children = [](QWidget& page) {
        return QAccessible::queryAccessibleInterface(&page)->childCount();
    };
    EXPECT_GT(children(sheet->StylePage()), 0);
    EXPECT_EQ(children(sheet->SizePosPage()), 0);
    EXPECT_EQ(children(sheet->LinePage()), 0);
    sheet->Tabs()->setCurrentWidget(&sheet->SizePosPage());
    EXPECT_EQ(children(sheet->StylePage()), 0);
    EXPECT_GT(children(sheet->SizePosPage()), 0);
}
