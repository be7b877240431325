/*
 * Drives the card view with simulated mouse and key events and checks what they leave in the
 * document. A typical test sets document.currentTool or adds elements, runs a gesture through the
 * fixture's Press, MoveTo and Release or their combinations Click and Drag, then reads the
 * elements, the selection, the tracker's own list and the number of undo levels. Mouse points and
 * element rectangles share the same numbers here, except in the test that changes the zoom. Where
 * the properties pane matters, a RecordingPropertiesSheet logs the calls made to it as strings and
 * can be told to fail. Several tests also check that the view has given up the mouse capture,
 * since a gesture that kept it would disturb the next one.
 */
#include "view/CardMouseEditing.h"

#include "elements/BkgImage.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "elements/Text.h"
#include "framework/CommandIds.h"
#include "framework/ModalDialog.h"
#include "tests/view/CardViewFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"
#include "view/GeneralOptions.h"

#include <QAction>
#include <QRubberBand>
#include <QSignalSpy>

namespace {

using CardMouseEditing = CardViewFixture;

// Copies the selection into a plain vector of pointers, so that it compares directly with an
// expected list. The order is kept and matters: the element selected last comes first.
std::vector<CElement*> Selection(const CPlaketsDoc& document)
{
    return document.selection;
}

} // namespace

// A press and release on one spot gives no size, so the size comes from the tool. The tool is used
// up by one drawing, which is why the loop sets it again for each case.
TEST_F(CardMouseEditing, EachToolClickedOnceDrawsItsDefaultSizeAndGivesBackThePointer)
{
    struct Case
    {
        std::uint16_t tool;
        std::int32_t width;
        std::int32_t height;
    };
    const Case cases[] = {
        {ElementType::Line, 50, 50},
        {ElementType::Rectangle, 50, 50},
        {ElementType::Circle, 50, 50},
        {ElementType::Rhombus, 50, 50},
        {ElementType::RectRound, 50, 50},
        {ElementType::Triangle, 50, 50},
        {ElementType::Text, 135, 35},
        {ElementType::CalloutBL, 100, 50},
        {ElementType::CalloutBR, 100, 50},
        {ElementType::ShapeParallelo, 100, 50},
        {ElementType::ShapeArrowL, 50, 50},
        {ElementType::ShapeStar, 75, 75},
        {ElementType::ShapeExplosion, 150, 150},
        {ElementType::ShapeMoon, 100, 75},
        {ElementType::ShapeArrowR, 50, 50},
        {ElementType::ShapeSun, 50, 50},
    };
    RecordingPropertiesSheet sheet;
    for (const Case& c : cases) {
        document.currentTool = c.tool;
        const std::size_t before = document.elements.size();
        // Every pass clicks the same point, so from the second on there are elements under the
        // mouse already. With a drawing tool active the click must still add a new one instead of
        // selecting.
        Click(QPoint(100, 90));
        ASSERT_EQ(before + 1, document.elements.size()) << c.tool;
        const CElement& drawn = *document.elements.back();
        EXPECT_EQ(c.tool, drawn.typeCode);
        // The click is the top left corner, not the centre: the text tool, 135 by 35, gives (100,
        // 90, 235, 125).
        EXPECT_EQ(Rect(100, 90, 100 + c.width, 90 + c.height), drawn.GetRect()) << c.tool;
        EXPECT_EQ(1, drawn.side);
        EXPECT_EQ(PointerTool, document.currentTool) << c.tool;
        EXPECT_EQ(std::vector<CElement*>{document.elements.back().get()}, Selection(document));
        // The document's selection and the tracker's list are separate and have to agree, so both
        // are compared.
        EXPECT_EQ(std::vector<CElement*>{document.elements.back().get()}, document.tracker.selected);
        EXPECT_FALSE(view->HasCapture());
        EXPECT_FALSE(view->Editing().DrawnElement());
        EXPECT_NE(sheet.calls.end(), std::find(sheet.calls.begin(), sheet.calls.end(), "ShowPane")) << c.tool;
        // Without this, the ShowPane logged for one tool would satisfy the check for the next.
        sheet.calls.clear();
    }
    // Index 6 is the seventh row of the table, the text tool. Adding or moving rows above it
    // changes this index.
    EXPECT_EQ("Double Click To Edit", document.elements[6]->text);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(5, UndoLevels()); // sixteen levels recorded, the newest five kept
}

// Width and height are judged separately: a side that is too short becomes 50 while the other
// keeps its dragged length. A drag up and to the left is normalised, so (200, 180) to (120, 110)
// gives a rectangle whose top left is where the drag ended.
TEST_F(CardMouseEditing, ADragSetsTheSizeUnlessOneWayIsTooShort)
{
    struct Case
    {
        QPoint from, to;
        Rect expected;
    };
    const Case cases[] = {
        {{100, 100}, {180, 101}, Rect(100, 100, 180, 150)}, // 80 x 1 gives 80 x 50
        {{100, 100}, {101, 180}, Rect(100, 100, 150, 180)},
        {{200, 180}, {120, 110}, Rect(120, 110, 200, 180)}, // dragged up and left
    };
    for (const Case& c : cases) {
        document.currentTool = ElementType::Rectangle;
        Drag(c.from, c.to);
        EXPECT_EQ(c.expected, document.elements.back()->GetRect());
    }
}

// A drag that strays at most two units from an axis is straightened, and the box then stays where
// the drag began. From (250, 100) to (100, 98) the top is 100, not 98. At three units off, the
// line keeps its real end point and counts as a diagonal.
TEST_F(CardMouseEditing, ALineDraggedWithinTwoUnitsOfAnAxisLiesExactlyAlongIt)
{
    struct Case
    {
        QPoint from, to;
        Rect expected;
        std::int32_t direction;
    };
    // Along an axis the line is the top or left edge of a box 10 units deep, where the drag began.
    const Case cases[] = {
        {{100, 100}, {250, 101}, Rect(100, 100, 250, 110), CLine::horizontal}, // 1.5 inch across
        {{250, 100}, {100, 98}, Rect(100, 100, 250, 110), CLine::horizontal},  // leftwards and up
        {{100, 100}, {102, 200}, Rect(100, 100, 110, 200), CLine::vertical},
        {{120, 200}, {119, 90}, Rect(120, 90, 130, 200), CLine::vertical},
        {{100, 100}, {250, 103}, Rect(100, 100, 250, 103), 3}, // three units off: a diagonal
        {{100, 100}, {180, 140}, Rect(100, 100, 180, 140), 3},
        {{100, 100}, {101, 102}, Rect(100, 100, 150, 150), 3}, // a click: the default size
    };
    for (const Case& c : cases) {
        document.currentTool = ElementType::Line;
        Press(c.from);
        // The stop halfway makes this a drag of several steps, so the direction has to be worked
        // out again at each move and not just once.
        MoveTo((c.from + c.to) / 2);
        MoveTo(c.to);
        // The line being drawn already lies as it will be made.
        if (c.expected.Width() != 50) {
            // The condition leaves out the last row, the click, which is the one case expecting a
            // width of 50. ASSERT is used because the next line dereferences the drawn element.
            ASSERT_TRUE(view->Editing().DrawnElement());
            EXPECT_EQ(c.direction, static_cast<const CLine&>(*view->Editing().DrawnElement()).lineDirection);
        }
        Release(c.to);
        // A cast to a reference throws if the element has another type, so a wrong type fails the
        // test here instead of being misread.
        const auto& line = dynamic_cast<const CLine&>(*document.elements.back());
        EXPECT_EQ(c.expected, line.GetRect()) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(c.direction, line.lineDirection) << c.from.x() << "," << c.from.y();
    }

    // Alone on the card, a horizontal line can be clicked on and caught by a rubber band.
    document.ClearSelection();
    // The document owns its elements, and this destroys them. The selection holds bare pointers to
    // them, so it has to be emptied first.
    document.elements.clear();
    document.currentTool = ElementType::Line;
    Drag(QPoint(100, 100), QPoint(250, 101));
    CElement* horizontal = document.elements.back().get();
    // A new line is selected as soon as it is drawn. This click on an empty spot drops it, so that
    // the next click proves the line can be picked.
    Click(QPoint(400, 280));
    ASSERT_TRUE(Selection(document).empty());
    // The point lies exactly on the line, which is the top edge of its box (100, 100, 250, 110).
    // The box's depth of 10 is what gives a flat line an area to hit.
    Click(QPoint(175, 100));
    EXPECT_EQ(std::vector<CElement*>{horizontal}, Selection(document));
    Click(QPoint(400, 280));
    // The band reaches from 95 to 112 and so holds the whole box, 100 to 110, and not just the
    // visible line.
    Drag(QPoint(90, 95), QPoint(260, 112));
    EXPECT_EQ(std::vector<CElement*>{horizontal}, Selection(document));
}

// A drag that begins off the card creates no element, and since nothing was drawn the tool is not
// given back, so the user can try again at once.
TEST_F(CardMouseEditing, DragsOffTheCardAndItsMarginDrawNothingAndKeepTheTool)
{
    RecordingPropertiesSheet sheet;
    document.currentTool = ElementType::Circle;
    Drag(QPoint(470, 320), QPoint(560, 400)); // the card area ends at (450, 300)
    EXPECT_TRUE(document.elements.empty());
    EXPECT_EQ(ElementType::Circle, document.currentTool);
    EXPECT_EQ("ShowPagesFor 99", sheet.calls.back());
    EXPECT_FALSE(view->HasCapture());
}

// The points come from the moves alone. The press at (100, 100) is not among them, and a release
// where the last move ended adds no second copy of that point.
TEST_F(CardMouseEditing, HandDrawnLinesFollowTheMouseAndAClosedCurveIsClosed)
{
    for (const std::uint16_t tool : {ElementType::FreehandLine, ElementType::ClosedCurve}) {
        document.currentTool = tool;
        Press(QPoint(100, 100));
        MoveTo(QPoint(120, 110));
        MoveTo(QPoint(150, 130));
        MoveTo(QPoint(160, 100));
        EXPECT_TRUE(view->Editing().DrawnElement()) << tool;
        Release(QPoint(160, 100));

        const auto& drawn = dynamic_cast<const CPointListElement&>(*document.elements.back());
        std::vector<FloatPoint> expected{{120, 110}, {150, 130}, {160, 100}};
        // Closing means repeating the first point at the end, so the curve holds four points where
        // the freehand line holds three.
        if (tool == ElementType::ClosedCurve)
            expected.push_back({120, 110});
        EXPECT_EQ(expected, drawn.Points()) << tool;
        EXPECT_EQ(PointerTool, document.currentTool);
        EXPECT_FALSE(view->Editing().DrawnElement());
    }
    // The closed curve was drawn last, so this looks at that element and not at the freehand line.
    EXPECT_EQ(document.shadowColor, document.elements.back()->docShadowColor);
}

// The search goes from the top down. A filled element ends it, while an unfilled one is weighed by
// size against what lies below, so that a large empty frame does not block a small element seen
// through it.
TEST_F(CardMouseEditing, AClickPicksTheTopFilledElementUnlessAnUnfilledOneAboveIsSmaller)
{
    enum Kind
    {
        filled,
        unfilled,
        background,
    };
    struct Layer
    {
        Rect rect;
        Kind kind;
        // Side 1 is the one shown in these tests, so a layer on side 2 must be ignored even when
        // it lies on top.
        int side = 1;
    };
    struct Case
    {
        const char* what;
        std::vector<Layer> layers; // bottom first
        int picked;                // index, -1 for none
    };
    const Case cases[] = {
        {"filled on top", {{Rect(60, 60, 300, 200), filled}, {Rect(100, 100, 200, 150), filled}}, 1},
        {"unfilled above a larger filled one",
         {{Rect(60, 60, 300, 200), filled}, {Rect(100, 100, 200, 150), unfilled}},
         1},
        {"unfilled above a smaller filled one",
         {{Rect(110, 110, 160, 140), filled}, {Rect(100, 100, 200, 150), unfilled}},
         0},
        {"two unfilled: the smaller",
         {{Rect(110, 110, 160, 140), unfilled}, {Rect(100, 100, 200, 150), unfilled}},
         0},
        {"the other side is skipped",
         {{Rect(60, 60, 300, 200), filled}, {Rect(100, 100, 200, 150), filled, 2}},
         0},
        {"a background is never picked", {{Rect(0, 0, 350, 200), background}}, -1},
        {"right and bottom edges are outside", {{Rect(60, 60, 120, 120), filled}}, -1},
    };
    for (const Case& c : cases) {
        document.ClearSelection();
        // As the elements of the last case are destroyed here, the selection that points to them
        // is cleared before.
        document.elements.clear();
        for (const Layer& layer : c.layers) {
            // A background is built from a width and a height, not a rectangle. The right and
            // bottom values serve as these because its layer starts at (0, 0).
            if (layer.kind == background)
                document.elements.push_back(std::make_unique<CBkgImage>(QImage(4, 4, QImage::Format_ARGB32),
                                                                        layer.rect.right, layer.rect.bottom));
            else
                Add<CRectangle>(layer.rect).noFill = layer.kind == unfilled ? 1 : 0;
            document.elements.back()->side = layer.side;
        }
        // One point serves all cases. For the rectangle (60, 60, 120, 120) it is the right and
        // bottom edge itself, which counts as outside, so the last point that would hit is (119,
        // 119).
        Click(QPoint(120, 120));
        if (c.picked == -1)
            EXPECT_TRUE(document.selection.empty()) << c.what;
        else
            EXPECT_EQ(std::vector<CElement*>{document.elements[std::size_t(c.picked)].get()},
                      Selection(document))
                << c.what;
    }
}

// A plain click replaces the whole selection, and on an empty spot it leaves none. With Ctrl the
// earlier elements stay.
TEST_F(CardMouseEditing, CtrlAddsToTheSelectionAndAPlainClickStartsAgain)
{
    CElement& first = Add<CRectangle>(Rect(60, 60, 100, 100));
    CElement& second = Add<CRectangle>(Rect(200, 60, 240, 100));
    CElement& third = Add<CRectangle>(Rect(300, 60, 340, 100));
    Click(QPoint(80, 80));
    Click(QPoint(220, 80), Qt::ControlModifier);
    // The list holds the one selected last first; the tracker keeps the order of selection.
    EXPECT_EQ((std::vector<CElement*>{&second, &first}), Selection(document));
    EXPECT_EQ((std::vector<CElement*>{&first, &second}), document.tracker.selected);
    Click(QPoint(320, 80));
    EXPECT_EQ(std::vector<CElement*>{&third}, Selection(document));
    Click(QPoint(150, 250));
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
}

TEST_F(CardMouseEditing, TheRubberBandTakesWhatLiesWhollyInsideOnTheSideShown)
{
    CElement& inside = Add<CRectangle>(Rect(100, 100, 140, 140));
    Add<CRectangle>(Rect(150, 100, 260, 140)); // sticks out
    // This one lies wholly inside the band and is left out purely for being on side 2.
    Add<CRectangle>(Rect(170, 160, 190, 180), 2);
    CElement& outsideBand = Add<CRectangle>(Rect(300, 100, 340, 140));
    CElement& alsoInside = Add<CCircle>(Rect(160, 150, 200, 190));

    Press(QPoint(90, 90));
    MoveTo(QPoint(150, 150));
    // The band is a child widget of the surface, looked up once the drag has moved. The pointer is
    // kept to check later that the band was hidden.
    auto* band = Surface()->findChild<QRubberBand*>();
    ASSERT_NE(nullptr, band);
    EXPECT_TRUE(band->isVisible());
    // QRect counts both end pixels, so a drag from 90 to 150 is 61 wide, not 60.
    EXPECT_EQ(QRect(90, 90, 61, 61), band->geometry());
    MoveTo(QPoint(210, 200));
    Release(QPoint(210, 200));
    EXPECT_FALSE(band->isVisible());
    // Both were caught by the same band, and the one added to the card later comes first.
    EXPECT_EQ((std::vector<CElement*>{&alsoInside, &inside}), Selection(document));

    // With Ctrl the band adds, and what is selected already is not taken twice.
    Drag(QPoint(290, 90), QPoint(350, 150), Qt::ControlModifier);
    // The same drag again: it finds an element that is selected already, so the selection must
    // stay at three.
    Drag(QPoint(290, 90), QPoint(350, 150), Qt::ControlModifier);
    EXPECT_EQ((std::vector<CElement*>{&outsideBand, &alsoInside, &inside}), Selection(document));
    EXPECT_EQ(3u, document.tracker.selected.size());
}

// Pressing on an element that is already selected keeps the whole selection, so both move by the
// same offset, (15, 10). The elements change once, on release, and together they cost one undo
// level.
TEST_F(CardMouseEditing, DraggingASelectedElementMovesTheSelectionWithOneUndoLevel)
{
    CElement& first = Add<CRectangle>(Rect(100, 100, 140, 140));
    CElement& second = Add<CRectangle>(Rect(200, 100, 240, 140));
    Click(QPoint(120, 120));
    Click(QPoint(220, 120), Qt::ControlModifier);
    Press(QPoint(120, 120));
    MoveTo(QPoint(125, 126));
    EXPECT_EQ(Rect(100, 100, 140, 140), first.GetRect()); // the drag rectangles move, not the elements
    MoveTo(QPoint(135, 130));
    Release(QPoint(135, 130));
    EXPECT_EQ(Rect(115, 110, 155, 150), first.GetRect());
    EXPECT_EQ(Rect(215, 110, 255, 150), second.GetRect());
    EXPECT_EQ(1, UndoLevels());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(2u, document.selection.size());
    EXPECT_FALSE(view->HasCapture());

    // A click on the selection without a move changes nothing.
    Click(QPoint(130, 130));
    // The click took hold of the moved element, but with no distance covered nothing may be
    // recorded, or undo would have an empty step.
    EXPECT_EQ(1, UndoLevels());
}

// At zoom 1.5 a size of 33 by 21 is 49.5 by 31.5 pixels. If a move converted both corners to
// pixels and back, rounding could change the size, so width and height must come out exactly as
// they were.
TEST_F(CardMouseEditing, MovesKeepTheSizeAtOtherZooms)
{
    CElement& element = Add<CRectangle>(Rect(100, 100, 133, 121));
    view->SetZoom(1.5f);
    const DeviceRect device = view->LogicalToDeviceRect(element.GetRect());
    // Five pixels in from the corner, so that the press takes hold of the element itself to move
    // it and not of a handle.
    const QPoint inside(device.left + 5, device.top + 5);
    Click(inside);
    Drag(inside, inside + QPoint(7, 4));
    EXPECT_EQ(33, element.GetRect().Width());
    EXPECT_EQ(21, element.GetRect().Height());
    // Seven pixels are about 4.67 units at this zoom, so the test asks just that the element has
    // moved and leaves the rounding open.
    EXPECT_NE(100, element.GetRect().left);
}

TEST_F(CardMouseEditing, AHandleResizesOneElementAndEscapeTakesItBack)
{
    CElement& first = Add<CRectangle>(Rect(100, 100, 140, 140));
    CElement& second = Add<CRectangle>(Rect(200, 100, 240, 140));
    Click(QPoint(120, 120));
    Click(QPoint(220, 120), Qt::ControlModifier);

    Press(QPoint(242, 142)); // the bottom-right handle of the second
    MoveTo(QPoint(260, 150));
    // Escape ends the gesture while the button is still down. The release that follows must then
    // neither resize the element nor record an undo level.
    QTest::keyClick(view, Qt::Key_Escape);
    Release(QPoint(260, 150));
    EXPECT_EQ(Rect(200, 100, 240, 140), second.GetRect());
    EXPECT_EQ(0, UndoLevels());

    Click(QPoint(120, 120), Qt::ControlModifier); // the first joins the selection again
    Press(QPoint(242, 142));
    MoveTo(QPoint(255, 150));
    MoveTo(QPoint(270, 160));
    Release(QPoint(270, 160));
    // The dragged corner goes to the mouse position itself. Adding the distance moved from (242,
    // 142) would give (268, 158) instead of (270, 160).
    EXPECT_EQ(Rect(200, 100, 270, 160), second.GetRect());
    EXPECT_EQ(Rect(100, 100, 140, 140), first.GetRect());
    EXPECT_EQ(1, UndoLevels());
    // The resized element is the selection afterwards.
    EXPECT_EQ(std::vector<CElement*>{&second}, Selection(document));
}

// A side cannot shrink below 10 units. Since right and bottom edges count as outside, a width or
// height of zero would leave no point to click on.
TEST_F(CardMouseEditing, AHandleDraggedOntoTheOppositeEdgeLeavesAnElementThatCanBeSelectedAgain)
{
    CElement& narrowed = Add<CRectangle>(Rect(100, 100, 150, 150));
    CElement& flattened = Add<CRectangle>(Rect(200, 100, 250, 150));
    Click(QPoint(120, 120));
    Drag(QPoint(152, 125), QPoint(100, 125)); // the right handle onto the left edge
    Click(QPoint(220, 120));
    Drag(QPoint(225, 97), QPoint(225, 150)); // the top handle onto the bottom edge
    // The edge opposite the handle stays put: the left edge remains at 100 and the right stops at
    // 110. Below, the bottom remains at 150 and the top stops at 140.
    EXPECT_EQ(Rect(100, 100, 110, 150), narrowed.GetRect());
    EXPECT_EQ(Rect(200, 140, 250, 150), flattened.GetRect());

    Click(QPoint(400, 300)); // nothing
    ASSERT_TRUE(Selection(document).empty());
    Click(QPoint(105, 125));
    EXPECT_EQ(std::vector<CElement*>{&narrowed}, Selection(document));
    Click(QPoint(225, 145));
    EXPECT_EQ(std::vector<CElement*>{&flattened}, Selection(document));
    Drag(QPoint(90, 90), QPoint(260, 160)); // a rubber band round both
    EXPECT_EQ(2u, Selection(document).size());
}

TEST_F(CardMouseEditing, ALockedElementShowsTheResizeButKeepsItsSize)
{
    CElement& locked = Add<CRectangle>(Rect(100, 100, 140, 140));
    locked.locked = 1;
    Click(QPoint(120, 120));
    Drag(QPoint(142, 142), QPoint(180, 170));
    EXPECT_EQ(Rect(100, 100, 140, 140), locked.GetRect());
    // The gesture on a locked element still records an undo level although its size is unchanged,
    // unlike the arrow keys, which record nothing when all that is selected is locked.
    EXPECT_EQ(1, UndoLevels());
}

// A mixed selection is allowed: the free element moves and the locked one stays. Each key press is
// an undo level of its own.
TEST_F(CardMouseEditing, ArrowKeysMoveByOneOrTenAndLeaveLockedElementsAlone)
{
    CElement& free = Add<CRectangle>(Rect(100, 100, 140, 140));
    CElement& locked = Add<CRectangle>(Rect(200, 100, 240, 140));
    locked.locked = 1;
    Click(QPoint(120, 120));
    Click(QPoint(220, 120), Qt::ControlModifier);

    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Point offset;
    };
    const Case cases[] = {
        {Qt::Key_Right, {}, {1, 0}},
        {Qt::Key_Down, {}, {0, 1}},
        {Qt::Key_Left, Qt::ControlModifier, {-10, 0}},
        {Qt::Key_Up, Qt::ControlModifier, {0, -10}},
    };
    for (const Case& c : cases) {
        // Read afresh in each pass because the moves add up: left goes 100, 101, 91 and top goes
        // 100, 101, 91.
        const Rect before = free.GetRect();
        Key(c.key, c.modifiers);
        EXPECT_EQ(before.left + c.offset.x, free.GetRect().left) << c.key;
        EXPECT_EQ(before.top + c.offset.y, free.GetRect().top) << c.key;
        EXPECT_EQ(before.Width(), free.GetRect().Width());
    }
    EXPECT_EQ(Rect(200, 100, 240, 140), locked.GetRect());
    EXPECT_EQ(4, UndoLevels());
}

// An undo level is recorded just when something really moves. A locked element does not, nor does
// one whose centre would leave the card.
TEST_F(CardMouseEditing, KeysThatMoveNothingRecordNothing)
{
    CElement& locked = Add<CRectangle>(Rect(100, 100, 140, 140));
    CElement& atTheEdge = Add<CRectangle>(Rect(400, 100, 500, 140)); // its centre at x 450
    Click(QPoint(120, 120));
    locked.locked = 1;
    Key(Qt::Key_Right);
    EXPECT_EQ(0, UndoLevels());
    EXPECT_FALSE(document.IsModified());

    document.ClearSelection();
    document.AddToSelection(&atTheEdge);
    // The centre is on the card's right edge at 450, so one more unit to the right is refused. To
    // the left it becomes 449, which is allowed.
    Key(Qt::Key_Right);
    EXPECT_EQ(Rect(400, 100, 500, 140), atTheEdge.GetRect());
    Key(Qt::Key_Left);
    EXPECT_EQ(Rect(399, 100, 499, 140), atTheEdge.GetRect());
    EXPECT_EQ(1, UndoLevels());
}

// A letter or digit typed while a text is selected opens the pane for editing it. With Ctrl held,
// the key is a command and must not do so.
TEST_F(CardMouseEditing, DeleteSelectAllAndLettersOnAText)
{
    RecordingPropertiesSheet sheet;
    CElement& text = Add<CText>(Rect(100, 100, 200, 130));
    CElement& shape = Add<CRectangle>(Rect(250, 100, 300, 150));
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ((std::vector<CElement*>{&shape, &text}), Selection(document));
    Click(QPoint(350, 230)); // nothing
    Click(QPoint(275, 125)); // the rectangle alone
    Key(Qt::Key_Delete);
    ASSERT_EQ(1u, document.elements.size());
    EXPECT_EQ(&text, document.elements.front().get());
    EXPECT_TRUE(document.selection.empty());

    Key(Qt::Key_B); // nothing selected: nothing shown
    // The log has not been cleared yet, so this also shows that selecting with the pointer and
    // deleting did not open the pane.
    EXPECT_TRUE(std::find(sheet.calls.begin(), sheet.calls.end(), "ShowPane") == sheet.calls.end());
    Click(QPoint(150, 115));
    sheet.calls.clear();
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(sheet.calls.empty());
    Key(Qt::Key_7);
    // The whole log is compared, so the order counts: the pages are chosen, then the pane is
    // shown, then the text is loaded.
    EXPECT_EQ((std::vector<std::string>{"ShowPagesFor 115", "ShowPane", "LoadTextPages at 100"}),
              sheet.calls);
}

TEST_F(CardMouseEditing, DoubleClicksOpenTheOptionsOrThePropertiesAndKeepTheSelection)
{
    int optionsShown = 0;
    // Stands in for the real dialog, which would wait for a user. Install hands back the handler
    // it replaces, kept so that it can be restored.
    const auto previous = ModalDialog<GeneralOptions>::Install([&optionsShown](GeneralOptions&) {
        ++optionsShown;
        return false;
    });
    RecordingPropertiesSheet sheet;
    document.elements.push_back(std::make_unique<CBkgImage>(QImage(4, 4, QImage::Format_ARGB32), 350, 200));
    document.elements.back()->side = 1;
    CElement& shape = Add<CRectangle>(Rect(100, 100, 140, 140));

    DoubleClick(QPoint(300, 150)); // the background
    DoubleClick(QPoint(600, 400)); // the desk
    EXPECT_EQ(2, optionsShown);

    sheet.calls.clear();
    DoubleClick(QPoint(120, 120));
    EXPECT_EQ(std::vector<CElement*>{&shape}, Selection(document));
    EXPECT_NE(sheet.calls.end(), std::find(sheet.calls.begin(), sheet.calls.end(), "ShowPane"));
    EXPECT_FALSE(view->HasCapture());
    // A double click includes presses on the element, which could start a move, so no undo level
    // may be left behind.
    EXPECT_EQ(0, UndoLevels());
    EXPECT_EQ(2, optionsShown);
    // The handler refers to the local optionsShown, so it must not stay installed after this test
    // returns.
    ModalDialog<GeneralOptions>::Install(previous);
}

// The pane is shown while the release is being handled, so a failure there interrupts the end of
// the gesture. Capture, drawn element and selection must be cleaned up all the same.
TEST_F(CardMouseEditing, AFailureWhileDrawingLeavesNoCaptureNorHalfDrawnElement)
{
    RecordingPropertiesSheet sheet;
    document.currentTool = ElementType::Rectangle;
    Press(QPoint(100, 100));
    MoveTo(QPoint(150, 150));
    sheet.failOnShow = true;
    Release(QPoint(150, 150));
    EXPECT_FALSE(view->HasCapture());
    EXPECT_FALSE(view->Editing().DrawnElement());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
    sheet.failOnShow = false;
    // A further click shows that the view still takes part in gestures after the failure.
    Click(QPoint(300, 250));
    EXPECT_FALSE(view->HasCapture());
}

// The move is undone as a whole: position, undo level and modified flag all return to their state
// before the press, and the selection is dropped.
TEST_F(CardMouseEditing, AMoveThatFailsAsItEndsLeavesTheCardAsItWas)
{
    Add<CRectangle>(Rect(100, 100, 140, 140));
    Click(QPoint(120, 120));
    RecordingPropertiesSheet sheet;
    Press(QPoint(120, 120));
    MoveTo(QPoint(135, 130));
    // The pane fails once the tracker has moved the element, before the gesture ends.
    sheet.failOnShow = true;
    Release(QPoint(135, 130));
    ASSERT_EQ(1u, document.elements.size());
    // The element is looked up in the document again, so the test does not depend on the same
    // object surviving the restore.
    EXPECT_EQ(Rect(100, 100, 140, 140), document.elements.front()->GetRect());
    EXPECT_EQ(0, UndoLevels());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_FALSE(view->HasCapture());
}

// The handles show because the element is selected. The point (97, 97) lies outside the rectangle,
// three units from its corner, yet belongs to the top left handle.
TEST_F(CardMouseEditing, CursorsShowTheHandlesAndTheTool)
{
    Add<CRectangle>(Rect(100, 100, 140, 140));
    Click(QPoint(120, 120));
    struct Case
    {
        QPoint at;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{97, 97}, Qt::SizeFDiagCursor},
        {{120, 120}, Qt::SizeAllCursor},
        {{300, 250}, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        MoveTo(c.at);
        EXPECT_EQ(c.cursor, Surface()->cursor().shape()) << c.at.x();
    }
    document.currentTool = ElementType::Rectangle;
    // Setting the tool is a plain assignment, so the mouse has to move before the cursor can be
    // expected to follow.
    MoveTo(QPoint(300, 240));
    EXPECT_EQ(Qt::CrossCursor, Surface()->cursor().shape());
}

TEST_F(CardMouseEditing, NoShortcutChangesTheCardWhileAGestureRuns)
{
    window.activateWindow();
    // Qt delivers such shortcuts just to the active window. Without waiting, the zero expected
    // below could come from an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* undo = new QAction(&window);
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    window.addAction(undo);
    QSignalSpy triggered(undo, &QAction::triggered);
    Add<CRectangle>(Rect(100, 100, 140, 140));
    Click(QPoint(120, 120));
    view->setFocus();

    Press(QPoint(120, 120));
    MoveTo(QPoint(130, 130));
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(0, triggered.count());
    Release(QPoint(130, 130));
    // The same key after the release has to trigger the action, which proves that the earlier zero
    // was due to the running gesture and not to a shortcut that does not work.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(1, triggered.count());
}

TEST_F(CardMouseEditing, ADragShowsDottedRectanglesWhereTheElementsWillGo)
{
    CElement& element = Add<CRectangle>(Rect(100, 100, 140, 140));
    element.fillColor = 0xFFC02020;
    Click(QPoint(120, 120));
    // Taken after the click, so that the signs of selection appear in both images and do not count
    // as a difference.
    const QImage still = view->RenderViewport();
    Press(QPoint(120, 120));
    MoveTo(QPoint(150, 140));
    const QImage dragging = view->RenderViewport();
    const QRect outline(130, 120, 40, 40); // the element's rectangle moved by (30, 20)
    int changed = 0;
    for (int y = 0; y < still.height(); ++y)
        for (int x = 0; x < still.width(); ++x) {
            if (still.pixel(x, y) == dragging.pixel(x, y))
                continue;
            ++changed;
            // True for the one pixel wide border: inside the outline but not inside the same
            // rectangle shrunk by one on each side. A change at the element's old place would
            // fail, since the element must not move before the release.
            const bool onOutline = outline.contains(x, y) && !outline.adjusted(1, 1, -1, -1).contains(x, y);
            EXPECT_TRUE(onOutline) << x << ", " << y;
        }
    // The border has 156 pixels and is dotted, so only part of them change. The lower limit keeps
    // the test from passing when nothing is drawn.
    EXPECT_GT(changed, 40);
    Release(QPoint(150, 140));
    EXPECT_EQ(Rect(130, 120, 170, 160), element.GetRect());
}
