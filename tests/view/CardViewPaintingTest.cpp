/*
 * Compares the pixels on screen with the same card drawn from scratch, to prove that the view's
 * partial repaints leave nothing stale. The fixture fills a card with overlapping elements, Settle
 * lets the pending paints run, and ShowsTheCard sets a grab of the real window against a fresh
 * drawing of document and tracker. One test sends a single card through a long table of commands,
 * another checks each step of a drag. The last counts how often a distant element is drawn, to
 * show that handles, bands and drags do not repaint it. A change has to be followed by Settle
 * before the picture is compared.
 */
#include "document/NewCardChoice.h"
#include "document/NewCardFlow.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/ShadowParams.h"
#include "framework/CommandIds.h"
#include "framework/ModalDialog.h"
#include "framework/RecordingMessageBox.h"
#include "tests/elements/ElementSamples.h"
#include "tests/support/CountingRectangle.h"
#include "tests/view/CardViewFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"
#include "view/GeneralOptions.h"
#include "view/PublicationSize.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

using namespace CommandId;

namespace {

// A shown card view whose screen is compared with the card drawn afresh.
class CardViewPainting : public CardViewFixture
{
public:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        // Install is a static call, so a handler does not belong to the fixture object. Clearing
        // here and again in TearDown keeps one test's lambda from answering a dialog in the next.
        ModalDialog<PublicationSize>::Install({});
        ModalDialog<GeneralOptions>::Install({});
        ModalDialog<NewCardChoice>::Install({});
        // AddBusyCard puts some of its elements on side 2, and the table of changes switches to
        // that side.
        document.sideCount = 2;
    }
    void TearDown() override
    {
        ModalDialog<PublicationSize>::Install({});
        ModalDialog<GeneralOptions>::Install({});
        ModalDialog<NewCardChoice>::Install({});
    }

    // A busy card: elements of every kind, turned, shadowed and filled with gradients and
    // hatches, overlapping; a picture among them, and a few on the back.
    void AddBusyCard()
    {
        int index = 0;
        for (const ElementKind& kind : AllElementKinds()) {
            // The skipped kind does not advance the index, so the grid below has no hole.
            if (kind.className == "CBkgImage")
                continue;
            // Six to a row, 50 units apart across and 40 down, while each element is 60 x 45, so
            // neighbours overlap. Index 7, for example, starts at (110, 100) and covers the corner
            // of index 0, which ends at (120, 105).
            const Point from(60 + (index % 6) * 50, 60 + (index / 6) * 40);
            std::unique_ptr<CElement> element = kind.make(from, Point(from.x + 60, from.y + 45));
            // The moduli differ so that side, pattern, pen, turn and shadow combine differently
            // from one element to the next. Index 6 is the first on the back; index 5 is turned 30
            // degrees, shadowed, and has pen width 2.
            element->side = index % 7 == 6 ? 2 : 1;
            element->fillPattern = std::array{1, 5, 26, 33, 40}[std::size_t(index % 5)];
            element->penWidth = index % 3;
            element->rotation = index % 4 == 1 ? 30 : 0;
            element->shadowOn = index % 2;
            element->text = "Quillmark";
            // Point-list elements get three explicit points within the same 60 x 45 cell.
            if (auto* points = dynamic_cast<CPointListElement*>(element.get())) {
                points->AddPoint(from);
                points->AddPoint(Point(from.x + 60, from.y + 15));
                points->AddPoint(Point(from.x + 20, from.y + 45));
            }
            document.elements.push_back(std::move(element));
            ++index;
        }
        Settle();
    }

    CElement& Element(std::size_t at) { return *document.elements[at]; }

    void Select(CElement& element)
    {
        document.ClearSelection();
        document.AddToSelection(&element);
        document.UpdateAllViews(nullptr);
    }

    // Lets Qt paint what the view asked for, and what those paints asked for in turn.
    static void Settle()
    {
        // One round may run a paint that itself posts another update; the further rounds pick
        // those up.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // What the screen shows of the viewport.
    QImage Screen() const
    {
        const QPoint corner = view->viewport()->mapTo(&window, QPoint(0, 0));
        // The grab takes what the window system already shows. Rendering the widget into an image
        // instead would paint it anew and hide the stale pixels the tests look for.
        const QImage whole = window.screen()->grabWindow(window.winId()).toImage();
        return whole.copy(QRect(corner, view->viewport()->size())).convertToFormat(QImage::Format_RGB32);
    }

    // The viewport drawn afresh: the whole card, the handles and the drag rectangles.
    QImage Afresh() const
    {
        // The image starts uninitialised, so DrawCard has to cover the whole viewport for the
        // comparison to mean anything.
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view->DrawCard(painter);
        document.tracker.DrawSelection(painter, *view);
        // Drag rectangles belong to the expected picture just while a drag is under way, and go on
        // top of the handles.
        if (document.tracker.IsTracking())
            document.tracker.DrawDragRects(painter);
        return image;
    }

    // Whether the screen shows what a fresh drawing shows. Where the edge of a part drawn again
    // crosses a gradient or a scaled picture, a channel may differ by one.
    ::testing::AssertionResult ShowsTheCard() const
    {
        const QImage shown = Screen();
        const QImage expected = Afresh();
        // A failed grab gives a null image of 0 x 0. Without this check the loops would visit no
        // pixel and report success.
        if (shown.size() != expected.size())
            return ::testing::AssertionFailure()
                   << "the screen is " << shown.width() << " x " << shown.height();
        int differing = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int distance = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                               std::abs(qBlue(a) - qBlue(b))});
                // The count rises only for pixels beyond the tolerance: 120 against 121 passes,
                // 120 against 122 counts. The first one found is the topmost, then leftmost.
                if (distance > 1 && differing++ == 0)
                    first = QPoint(x, y);
            }
        if (differing == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << differing << " pixels are stale, the first at (" << first.x() << ", " << first.y() << ")";
    }

    RecordingMessageBox messages;
    // A test sets sheet.apply to the edit that OnPropertiesApply is to make.
    RecordingPropertiesSheet sheet;
};

} // namespace

// The changes run in table order on one card and build on each other: undo and redo follow the
// property change, and several commands use the selection an earlier entry left. A stale patch may
// show up again in later entries, so the first failure is the one to look at.
TEST_F(CardViewPainting, NoChangeLeavesAStalePicture)
{
    QTemporaryDir folder;
    struct Change
    {
        const char* what;
        std::function<void(CardViewPainting&)> make;
    };
    const Change changes[] = {
        {"a property applied",
         [](CardViewPainting& test) {
             test.Select(test.Element(3));
             test.sheet.apply = [](CElement& element) {
                 // Element 3 starts unturned with pen width 0, so the turn and the thick pen make
                 // it reach outside its old outline; the repaint has to cover the new extent too.
                 element.fillColor = 0xFF20A040;
                 element.rotation = 45;
                 element.penWidth = 6;
             };
             test.view->OnPropertiesApply(0);
         }},
        {"undo", [](CardViewPainting& test) { test.view->OnCommand(EditUndo); }},
        {"redo", [](CardViewPainting& test) { test.view->OnCommand(EditRedo); }},
        {"a paste",
         [](CardViewPainting& test) {
             test.Select(test.Element(5));
             test.view->OnCommand(EditCopy);
             test.view->OnCommand(EditPaste);
         }},
        {"delete", [](CardViewPainting& test) { test.view->OnCommand(EditDelete); }},
        {"to the back",
         [](CardViewPainting& test) {
             // The next four entries select nothing themselves and act on the selection made here.
             test.Select(test.Element(10));
             test.view->OnCommand(MoveToBack);
         }},
        {"to the front", [](CardViewPainting& test) { test.view->OnCommand(MoveToFront); }},
        {"a turn", [](CardViewPainting& test) { test.view->OnCommand(RotateClockwise); }},
        {"an arrow key", [](CardViewPainting& test) { test.Key(Qt::Key_Right, Qt::ControlModifier); }},
        {"a lock", [](CardViewPainting& test) { test.view->OnCommand(Lock); }},
        {"an image effect",
         [](CardViewPainting& test) {
             // Select clears first, so with several pictures the last one stays selected.
             for (const auto& element : test.document.elements)
                 if (element->typeCode == ElementType::KvImage)
                     test.Select(*element);
             ImageEffectParams invert;
             invert.effectId = EFFECT_INVERT_COLOR;
             test.view->OnImageEffect(EFFECT_INVERT_COLOR, &invert);
         }},
        {"a drag",
         [](CardViewPainting& test) {
             // Inside the first element's rectangle, (60, 60) to (120, 105). These fixed pixel
             // positions hold at 100 % and unscrolled, so the drag must stay ahead of the zoom and
             // scroll entries.
             test.Click(QPoint(75, 75));
             test.Drag(QPoint(75, 75), QPoint(170, 205));
         }},
        {"shadows for all",
         [](CardViewPainting& test) {
             ShadowParams shadow;
             shadow.shadowColor = 0x00FF00FF;
             shadow.shadowAlpha = 255;
             shadow.shadowDx = -9;
             shadow.shadowDy = 12;
             test.view->OnShadowToAll(&shadow);
         }},
        {"a card size",
         [](CardViewPainting& test) {
             ModalDialog<PublicationSize>::Install([](PublicationSize& size) {
                 // From the default 350 x 200 the card gets narrower and taller, so one strip must
                 // be cleared and another newly painted.
                 size.newWidth = 300;
                 size.newHeight = 260;
                 return true;
             });
             test.view->DoTaskAction(CPlaketsView::TASK_RESIZE_CARD);
         }},
        {"the options",
         [](CardViewPainting& test) {
             ModalDialog<GeneralOptions>::Install([](GeneralOptions& options) {
                 options.backgroundColor = 0xFFFFE0C0;
                 options.showGrid = 1;
                 options.innerBorder = 1;
                 options.gridColor = 0xFF8090A0;
                 options.gridSize = QStringLiteral("20");
                 options.gridStyle = 1;
                 return true;
             });
             test.view->OnCommand(ToolsOptions);
         }},
        {"the back side", [](CardViewPainting& test) { test.view->SetCurrentSide(2); }},
        {"the front side", [](CardViewPainting& test) { test.view->SetCurrentSide(1); }},
        {"a zoom", [](CardViewPainting& test) { test.view->OnCommand(Zoom150); }},
        {"a scroll", [](CardViewPainting& test) { test.view->horizontalScrollBar()->setValue(37); }},
        {"a template",
         [&folder](CardViewPainting& test) {
             // The template is written from a throwaway document and then read back by the wizard.
             CPlaketsDoc source;
             auto star = std::make_unique<CShapeStar>(Point(80, 70), Point(200, 190));
             star->side = 1;
             star->fillPattern = 40;
             source.elements.push_back(std::move(star));
             const QString path = folder.filePath(QStringLiteral("card.qlt"));
             source.LoadOrSaveTemplate(path, QString(), false);
             // The path is captured by value because the handler stays installed after this lambda
             // has returned.
             ModalDialog<NewCardChoice>::Install([path](NewCardChoice& choice) {
                 choice.templatePath = path;
                 choice.templateWidth = 350;
                 choice.templateHeight = 200;
                 return true;
             });
             RunNewCardWizard(test.document);
         }},
    };
    AddBusyCard();
    // If the starting picture is already wrong, the later comparisons say nothing, so the test
    // stops here.
    ASSERT_TRUE(ShowsTheCard()) << "before any change";
    for (const Change& change : changes) {
        change.make(*this);
        Settle();
        EXPECT_TRUE(ShowsTheCard()) << "after " << change.what;
    }
}

TEST_F(CardViewPainting, EveryStepOfADragShowsTheRectanglesOverTheCard)
{
    AddBusyCard();
    Click(QPoint(75, 75));
    Press(QPoint(75, 75));
    for (int step = 1; step <= 6; ++step) {
        MoveTo(QPoint(75 + 13 * step, 75 + 7 * step));
        Settle();
        // Were no drag under way, Afresh would leave the rectangles out and the comparison could
        // pass without testing them.
        ASSERT_TRUE(document.tracker.IsTracking());
        EXPECT_TRUE(ShowsTheCard()) << "step " << step;
    }
    Release(QPoint(75 + 13 * 6, 75 + 7 * 6));
    Settle();
    EXPECT_TRUE(ShowsTheCard()) << "after the drop";
}

TEST_F(CardViewPainting, HandlesBandsAndDragsDrawNoElementAgain)
{
    CountingRectangle& far = Add<CountingRectangle>(Rect(300, 180, 380, 240));
    CElement& picked = Add<CRectangle>(Rect(80, 80, 140, 130));
    CountingRectangle& neighbour = Add<CountingRectangle>(Rect(150, 80, 200, 130));
    Settle();
    const int drawn = far.drawings;
    // Had the element never been painted, the equal counts below would prove nothing.
    ASSERT_GT(drawn, 0);

    Click(QPoint(100, 100));
    ASSERT_EQ(document.selection, std::vector<CElement*>{&picked});
    Settle();
    Click(QPoint(170, 100), Qt::ControlModifier);
    Settle();
    // A rubber band that selects nothing.
    Drag(QPoint(60, 260), QPoint(250, 290));
    Settle();
    // Picks the first rectangle again after the band, so that the drag carries it and leaves the
    // neighbour in place.
    Click(QPoint(100, 100));
    Press(QPoint(100, 100));
    for (int step = 1; step <= 5; ++step) {
        MoveTo(QPoint(100 + 10 * step, 100 + 8 * step));
        Settle();
    }
    EXPECT_EQ(far.drawings, drawn) << "before the drop";
    // The drop draws the moved element where it was and is, and the neighbour it now covers; the
    // element far from both is left as it is.
    const int neighbourDrawn = neighbour.drawings;
    Release(QPoint(150, 140));
    Settle();
    // Moved by (50, 40), from the press at (100, 100) to the release at (150, 140). It now
    // overlaps the neighbour between (150, 120) and (190, 130).
    EXPECT_EQ(picked.GetRect(), Rect(130, 120, 190, 170));
    EXPECT_GT(neighbour.drawings, neighbourDrawn);
    EXPECT_EQ(far.drawings, drawn) << "after the drop";
    // Must come after the counts are checked, since the fresh drawing draws the whole card and
    // raises them.
    EXPECT_TRUE(ShowsTheCard());
}
