/*
 * Exercises one document window without the main frame: its splitter panes, rulers, task pane,
 * accessibility tree and command route. The tests often change the document or the global UnitType
 * directly and then read the panes, so they also show which values are picked up without a
 * notification. Input goes in as mouse events, accessible actions or commands, and results are
 * read from labels, grabbed pixels or the commandRequested signal. A test that changes UnitType
 * sets it back before it ends.
 */
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/ParentView00.h"
#include "app/RulerSplitterWnd.h"
#include "app/RulerView.h"
#include "app/TabView.h"
#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"
#include "tests/support/QtPrinters.h"
#include "view/GeneralOptions.h"
#include "view/PlaketsView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A document window on its own, shown offscreen.
class DocumentWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnitType = 0;
        // Has no parent, so the fixture owns it and TearDown deletes it, panes and document view
        // included.
        frame = new CChildFrame(std::make_unique<CPlaketsDoc>());
        frame->resize(900, 600);
        frame->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { delete frame; }

    CPlaketsDoc& Document() const { return *frame->GetDocument(); }
    // The cast is unchecked and holds for cells (0, 2) and (1, 1) alone; the other cells contain
    // panes of other types.
    CRulerView* Ruler(int row, int column) const
    {
        return static_cast<CRulerView*>(frame->Splitter()->GetPane(row, column));
    }
    CTabView* TaskPane() const { return static_cast<CTabView*>(frame->Splitter()->GetPane(1, 0)); }
    CParentView00* SideLabel() const { return static_cast<CParentView00*>(frame->Splitter()->GetPane(0, 0)); }

    // Sends a press without a release, so whatever is expected afterwards has to happen on the
    // press. sendEvent returns when the handler is done, and no event loop is needed in between.
    static void Click(QWidget* widget, const QPoint& point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    // Gives the first labels as "position:text", for example "50:0.0" for the zero mark at pixel
    // 50. The labels are worked out for a ruler 1000 pixels long, whatever size the pane has.
    static QStringList LabelTexts(const CRulerView& ruler, int count)
    {
        QStringList texts;
        for (const CRulerView::Label& label : ruler.Labels(1000))
            if (texts.size() < count)
                texts.append(QStringLiteral("%1:%2").arg(label.position).arg(label.text));
        return texts;
    }

    CChildFrame* frame = nullptr;
};

// Counts the paints of a whole widget, not those of a part (a ruler's mouse marker) alone.
class WholePaints : public QObject
{
public:
    // May be installed on widgets only, since the watched object is cast without a check.
    // Returning false lets the event go on, so the widget still paints.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect() == static_cast<QWidget*>(watched)->rect())
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

TEST_F(DocumentWindow, HasItsSixPanesInTheirCells)
{
    CRulerSplitterWnd* splitter = frame->Splitter();
    EXPECT_EQ(splitter->GetPane(1, 2), frame->CardView());
    // The grid has two rows and three columns: side label, corner and horizontal ruler above; task
    // pane, vertical ruler and card view below.
    EXPECT_EQ(splitter->GetPane(0, 0)->width(), 120);
    EXPECT_EQ(splitter->GetPane(0, 1)->size(), QSize(20, 20));
    EXPECT_EQ(splitter->GetPane(1, 1)->width(), 20);
    EXPECT_EQ(Ruler(0, 2)->Orientation(), IRuler::horizontal);
    EXPECT_EQ(Ruler(1, 1)->Orientation(), IRuler::vertical);
    // One-pixel bars between the panes.
    EXPECT_EQ(splitter->GetPane(0, 2)->x() - splitter->GetPane(0, 1)->geometry().right(), 2);
    EXPECT_EQ(SideLabel()->SideText(), QStringLiteral("Front"));
    EXPECT_EQ(frame->windowTitle(), Document().GetTitle());
}

TEST_F(DocumentWindow, RulerLabelsFollowZoomUnitAndScroll)
{
    CRulerView& ruler = *Ruler(0, 2);
    // At 100 % a label comes every 50 pixels, half an inch, with zero at pixel 50. In centimetres
    // the ticks stay where they are and the texts change: 0.5 inch is 1.27, shown as 1.3, and 1
    // inch is 2.54, shown as 2.5.
    EXPECT_EQ(LabelTexts(ruler, 4), (QStringList{"0:-0.5", "50:0.0", "100:0.5", "150:1.0"}));
    UnitType = 1;
    EXPECT_EQ(LabelTexts(ruler, 4), (QStringList{"0:-1.3", "50:0.0", "100:1.3", "150:2.5"}));
    UnitType = 0;

    // At 25 % the ticks are 2 pixels apart and the labels show the true distances.
    frame->CardView()->SetZoom(0.25f);
    // Ten pixels are 40 units at this zoom, so the labels step by 0.4 inch from -0.5: -0.1, 0.3,
    // 0.7. The zero mark falls at pixel 12.5, between two labels.
    EXPECT_EQ(LabelTexts(ruler, 4), (QStringList{"0:-0.5", "10:-0.1", "20:0.3", "30:0.7"}));

    // Scrolled by 250 units at 100 %, the tick at pixel 50 reads 2.5 and ticks reach the end.
    frame->CardView()->SetZoom(1.0f);
    // Set directly, without a scroll event: the labels are computed from the view's current state
    // when asked for. Pixel 50 then stands for 50 + 250 - 50 = 250 units, or 2.5 inches.
    frame->CardView()->scrollOrigin = Point(250, 0);
    const std::vector<CRulerView::Label> labels = ruler.Labels(1000);
    const auto at50 =
        std::find_if(labels.begin(), labels.end(), [](const auto& label) { return label.position == 50; });
    // Stops here when the tick is missing, because the iterator is dereferenced next.
    ASSERT_NE(at50, labels.end());
    EXPECT_EQ(at50->text, QStringLiteral("2.5"));
    EXPECT_GE(labels.back().position, 950);
}

TEST_F(DocumentWindow, TheMouseMarkersFollowTheMouseThroughDragsAndLeaveNothingBehind)
{
    CRulerView& across = *Ruler(0, 2);
    CRulerView& down = *Ruler(1, 1);
    // Ruler and card share their pixel positions along each axis, so a mouse at x = 205 in the
    // viewport is looked for at x = 205 in the horizontal ruler. Row or column 16 lies inside the
    // 20-pixel strip.
    QWidget* card = frame->CardView()->viewport();
    // The marker is drawn exclusive-or over the white ruler.
    const QRgb marked = qRgb(0x00, 0x91, 0x00);
    // grab() renders the ruler anew for each check, so these see what its painting produces and
    // not what was last put on the screen.
    auto markedAcross = [&across, marked](int x) { return across.grab().toImage().pixel(x, 16) == marked; };
    auto markedDown = [&down, marked](int y) { return down.grab().toImage().pixel(16, y) == marked; };

    QTest::mouseMove(card, QPoint(205, 125));
    EXPECT_TRUE(markedAcross(205));
    EXPECT_TRUE(markedDown(125));
    // A rubber band dragged over the card and released.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(205, 125));
    QTest::mouseMove(card, QPoint(255, 145));
    // Checking the old place as well as the new one catches a marker that was drawn but not taken
    // away while the button is down.
    EXPECT_FALSE(markedAcross(205));
    EXPECT_TRUE(markedAcross(255));
    EXPECT_TRUE(markedDown(145));
    QTest::mouseMove(card, QPoint(305, 165));
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(305, 165));
    EXPECT_TRUE(markedAcross(305));
    EXPECT_FALSE(markedAcross(255));

    QTest::mouseMove(card, QPoint(405, 185));
    EXPECT_FALSE(markedAcross(305));
    EXPECT_FALSE(markedDown(165));
    EXPECT_TRUE(markedAcross(405));
    EXPECT_TRUE(markedDown(185));

    // A repaint for a zoom or a scroll starts without a marker.
    across.SetRulerZoom(IRuler::horizontal, 1.0f);
    EXPECT_FALSE(markedAcross(405));
}

TEST_F(DocumentWindow, TheRulersRelabelAsSoonAsOptionsChangesTheUnit)
{
    WholePaints across;
    WholePaints down;
    // The filters go in after SetUp has processed the first paints. A marker repaint covers part
    // of the ruler and is not counted, so a count above zero means the whole ruler was redrawn.
    Ruler(0, 2)->installEventFilter(&across);
    Ruler(1, 1)->installEventFilter(&down);
    ModalDialog<GeneralOptions>::Install([](GeneralOptions& options) {
        options.unitType = 1;
        return true;
    });

    // A double click on the desk opens Options.
    QTest::mouseDClick(frame->CardView()->viewport(), Qt::LeftButton, {}, QPoint(600, 400));
    // Repaints asked for with update() wait in the event queue; without this the counts could
    // still be zero.
    QCoreApplication::processEvents();
    ModalDialog<GeneralOptions>::Install({});
    EXPECT_EQ(UnitType, 1);
    EXPECT_GT(across.count, 0);
    EXPECT_GT(down.count, 0);
    EXPECT_EQ(LabelTexts(*Ruler(0, 2), 2), (QStringList{"0:-1.3", "50:0.0"}));
    UnitType = 0;
}

TEST_F(DocumentWindow, TheTaskPaneTabsSwitchTheSideShown)
{
    CTabView& pane = *TaskPane();
    // One side: the back tab is not there and the link offers to add one.
    Click(&pane, CTabView::backTab.center());
    EXPECT_EQ(Document().currentSide, 1);
    EXPECT_EQ(pane.LinkText(CTabView::backSideLink), QStringLiteral("Add Card BackSide"));

    // The pane is not told about the second side; the click has to find it in the document.
    Document().sideCount = 2;
    Click(&pane, CTabView::backTab.center());
    EXPECT_EQ(Document().currentSide, 2);
    EXPECT_EQ(pane.CurrentTab(), 2);
    EXPECT_EQ(SideLabel()->SideText(), QStringLiteral("Back"));
    EXPECT_EQ(pane.LinkText(CTabView::backSideLink), QStringLiteral("Remove BackSide"));
    // The active tab has the orange outline.
    const QImage image = pane.grab().toImage();
    EXPECT_EQ(image.pixel(CTabView::backTab.left(), CTabView::backTab.center().y()), qRgb(0xFF, 0x80, 0x00));

    Click(&pane, CTabView::frontTab.center());
    EXPECT_EQ(Document().currentSide, 1);
    EXPECT_EQ(SideLabel()->SideText(), QStringLiteral("Front"));

    // Once the back side is gone the pane shows the side the view edits.
    Click(&pane, CTabView::backTab.center());
    // Changes the document behind the pane's back while the back tab is current. The grab then
    // makes the pane paint, and after that both the tab and the side label must have followed.
    Document().sideCount = 1;
    Document().currentSide = 1;
    pane.grab();
    EXPECT_EQ(pane.CurrentTab(), 1);
    EXPECT_EQ(SideLabel()->SideText(), QStringLiteral("Front"));
}

TEST_F(DocumentWindow, TaskLinksAskForTheirCommands)
{
    QList<int> requested;
    QObject::connect(frame, &CChildFrame::commandRequested, [&requested](int id) { requested.append(id); });
    CTabView& pane = *TaskPane();
    for (const QRect& link :
         {CTabView::backSideLink, CTabView::pictureLink, CTabView::exportLink, CTabView::colourLink,
          CTabView::backgroundLink, CTabView::profileLink, CTabView::sizeLink, CTabView::headingBox})
        Click(&pane, link.center());
    // Eight places are clicked and six ids are expected, in click order, so two of the clicks ask
    // for no command. Comparing the whole list also catches a repeated or additional request.
    EXPECT_EQ(requested, (QList<int>{318, 32787, 152, 219, 160, 32849}));
    EXPECT_EQ(pane.LinkText(CTabView::backgroundLink), QStringLiteral("Set Background Pic"));
}

TEST_F(DocumentWindow, AssistiveToolsFindEveryTabAndLinkOfTheTaskPaneAndPressThem)
{
    QList<int> requested;
    QObject::connect(frame, &CChildFrame::commandRequested, [&requested](int id) { requested.append(id); });
    CTabView& pane = *TaskPane();
    // Walks the tree afresh on each call, because the number of children depends on the document's
    // side count. For each child it also checks that parent and index lead back to where it was
    // found.
    const auto children = [&pane] {
        QAccessibleInterface* paneInterface = QAccessible::queryAccessibleInterface(&pane);
        QStringList names;
        for (int index = 0; index < paneInterface->childCount(); ++index) {
            QAccessibleInterface* child = paneInterface->child(index);
            names.append(child->text(QAccessible::Name));
            EXPECT_EQ(child->parent(), paneInterface);
            EXPECT_EQ(paneInterface->indexOfChild(child), index);
        }
        return names;
    };
    EXPECT_EQ(children(), (QStringList{"Card Front", "Add Logo / Picture", "Add Card BackSide", "Resize Card",
                                       "Save for PrintShop", "Set Background Color", "Set Background Pic",
                                       "Edit My Profile"}));

    QAccessibleInterface* paneInterface = QAccessible::queryAccessibleInterface(&pane);
    QAccessibleInterface* picture = paneInterface->child(1);
    EXPECT_EQ(picture->role(), QAccessible::Link);
    // Just the size is compared, as an accessible rectangle is in screen coordinates and the
    // link's is in the pane's.
    EXPECT_EQ(picture->rect().size(), CTabView::pictureLink.size());
    QAccessibleActionInterface* action = picture->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    // A press that is passed on through the event queue arrives here, before the list is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(requested, QList<int>{32787});

    // A second side brings its tab, which a press selects like a click.
    Document().sideCount = 2;
    EXPECT_EQ(children().mid(0, 3), (QStringList{"Card Front", "Card Back", "Add Logo / Picture"}));
    EXPECT_EQ(children().at(3), QStringLiteral("Remove BackSide"));
    // The back tab takes index 1 and moves the links up by one: the picture link, child 1 before,
    // is now child 2.
    QAccessibleInterface* backTab = paneInterface->child(1);
    EXPECT_EQ(backTab->role(), QAccessible::PageTab);
    backTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(Document().currentSide, 2);
    EXPECT_TRUE(backTab->state().selected);
}

// A modal dialog keeps the mouse from the task pane; an assistive tool's press must not get past it.
TEST_F(DocumentWindow, ATaskLinkIsNotPressedBehindAModalDialog)
{
    QList<int> requested;
    QObject::connect(frame, &CChildFrame::commandRequested, [&requested](int id) { requested.append(id); });
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(TaskPane())->child(1);
    const auto press = [picture] {
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    QDialog dialog(frame);
    dialog.setModal(true);
    // show() returns at once, unlike exec(), so the test can press the link while the dialog is
    // open.
    dialog.show();
    press();
    EXPECT_TRUE(requested.isEmpty());
    dialog.hide();
    press();
    // One id for two presses: the press made behind the dialog was dropped, not kept for later.
    EXPECT_EQ(requested, QList<int>{32787});
}

TEST_F(DocumentWindow, TheViewRunsTheCardCommandsAndTheDocumentDecidesWhen)
{
    using namespace CommandId;
    CCommandTable commands(frame);
    // Runs the update pass before reading the action, since an action keeps the state of the last
    // pass. The isChecked() and text() checks below rely on the pass made by the enabled() call
    // before them.
    const auto enabled = [&](int id) {
        commands.UpdateStates(frame->CommandRoute());
        return commands.Action(id)->isEnabled();
    };
    EXPECT_FALSE(enabled(EditCut));
    EXPECT_FALSE(enabled(SelectAll));
    EXPECT_TRUE(enabled(EditPaste));
    EXPECT_TRUE(enabled(ToolsOptions));
    EXPECT_TRUE(commands.Action(ToolPointer)->isChecked());
    EXPECT_EQ(QStringLiteral("Add Back Side of Card"), commands.Action(AddRemoveBackSide)->text());

    auto first = std::make_unique<CRectangle>(Point(60, 60), Point(100, 90));
    auto second = std::make_unique<CRectangle>(Point(120, 80), Point(200, 150));
    // Both must be on the side being edited for Select All to take them.
    first->side = second->side = 1;
    Document().elements.push_back(std::move(first));
    Document().elements.push_back(std::move(second));
    EXPECT_TRUE(commands.Execute(SelectAll, frame->CommandRoute()));
    EXPECT_EQ(2u, Document().selection.size());
    EXPECT_TRUE(enabled(AlignLeft));
    // Two rectangles are selected, which is enough to align but leaves bringing to the front off,
    // and there is no text to make bold.
    EXPECT_FALSE(enabled(MoveToFront));
    EXPECT_FALSE(enabled(TextBold));
    EXPECT_TRUE(commands.Execute(AlignLeft, frame->CommandRoute()));
    // The second rectangle's left edge goes from 120 to 60, that of the first.
    EXPECT_EQ(60, Document().elements[1]->rect.left);
    // Execute checks the state too: a disabled command is refused with false, not run.
    EXPECT_FALSE(commands.Execute(MoveToFront, frame->CommandRoute()));

    EXPECT_TRUE(commands.Execute(InsertStar, frame->CommandRoute()));
    EXPECT_EQ(ElementType::ShapeStar, Document().currentTool);
    // Needed for the next two lines as well, as this call refreshes the check marks after the tool
    // has changed.
    EXPECT_TRUE(enabled(InsertStar));
    EXPECT_TRUE(commands.Action(InsertStar)->isChecked());
    EXPECT_FALSE(commands.Action(ToolPointer)->isChecked());
}

TEST_F(DocumentWindow, TaskLinksShowTheirWholeTexts)
{
    CTabView& pane = *TaskPane();
    const QColor linkBox(0xB2, 0xEE, 0xEE);
    // Both texts of the back-side link: one side and two.
    for (int sides : {1, 2}) {
        Document().sideCount = sides;
        const QImage image = pane.grab().toImage();
        // The link rectangles reach past the pane's right edge, so the columns tested below lie
        // inside them. If the pane were wider, plain box colour there would say nothing about
        // cut-off text.
        ASSERT_LT(pane.width(), CTabView::pictureLink.right());
        // Nothing of a link reaches the pane's right edge, where a longer text would be cut off.
        for (int y = CTabView::pictureLink.top(); y <= CTabView::profileLink.bottom(); ++y)
            for (int x = pane.width() - 3; x < pane.width(); ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), linkBox) << sides << " sides, at " << x << ", " << y;
    }
    // The longest texts still come in a readable size.
    EXPECT_GE(CTabView::LinkFont(pane.width()).pixelSize(), 10);
}
