/*
 * Drives a document's selection tracker through hit tests, cursors, handle drawing and mouse
 * drags, with a fake view in place of a window. A gesture begins with TrackSelection at a point in
 * card units, continues with TrackMouseMove in pixels, and ends with TrackButtonUp, TrackCancel or
 * TrackCaptureLost. TrackerTest owns the document and uses the tracker inside it, so adding an
 * element to the selection is what makes it draggable. After a gesture the tests compare the
 * elements' rectangles, the undo levels and the view's capture flag.
 */
#include "document/MultiRectTracker.h"

#include "document/PlaketsDoc.h"
#include "document/TrackerView.h"
#include "elements/Rectangle.h"
#include "tests/support/UndoLevels.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A view that maps card units to pixels by a zoom (one unit to zoom pixels, rounded), holds the
// capture as a flag and counts repaints of the drag rectangles.
class FakeTrackerView : public ITrackerView
{
public:
    explicit FakeTrackerView(CPlaketsDoc& document, double zoom = 1.0)
        : document(document)
        , zoom(zoom)
    {}

    CPlaketsDoc* GetDocument() const override { return &document; }
    Point DeviceToLogicalPoint(const DevicePoint& point) const override
    {
        // Rounds to the nearest unit, so neighbouring pixels can share one: at zoom 1.5, pixels
        // 178 and 179 both become 119.
        return {std::int32_t(std::lround(point.x / zoom)), std::int32_t(std::lround(point.y / zoom))};
    }
    DevicePoint LogicalToDevicePoint(const Point& point) const override
    {
        return {std::int32_t(std::lround(point.x * zoom)), std::int32_t(std::lround(point.y * zoom))};
    }
    DeviceRect LogicalToDeviceRect(const Rect& rect) const override
    {
        DeviceRect device(LogicalToDevicePoint(rect.TopLeft()), LogicalToDevicePoint(rect.BottomRight()));
        // Orders the edges, so a rectangle whose edges are swapped still comes out with left
        // before right and top before bottom.
        device.NormalizeRect();
        return device;
    }
    // Either flag counts as captured, while SetCapture and ReleaseCapture change only the view's
    // own, so a test can tell a foreign capture from one the tracker took.
    bool IsMouseCaptured() const override { return captured || otherWindowCaptures; }
    void SetCapture() override { captured = true; }
    void ReleaseCapture() override { captured = false; }
    void UpdateDragRects() override { ++repaints; }
    void SetTrackerCursor(Qt::CursorShape shape) override { cursor = shape; }

    CPlaketsDoc& document;
    double zoom;
    bool captured = false;
    bool otherWindowCaptures = false;
    int repaints = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// A document with rectangles at the given places, all selected in that order.
class TrackerTest : public ::testing::Test
{
protected:
    CElement* Add(const Rect& rect)
    {
        document.elements.push_back(std::make_unique<CRectangle>(rect.TopLeft(), rect.BottomRight()));
        // The document owns the element; the returned pointer stays valid when later calls grow
        // the list, since only the unique_ptr moves.
        CElement* element = document.elements.back().get();
        document.AddToSelection(element);
        return element;
    }

    int Levels() const { return UndoLevels(document); }

    CPlaketsDoc document;
    CMultiRectTracker& tracker = document.tracker;
};

} // namespace

TEST_F(TrackerTest, HandlesLieOutsideTheRectangleAndTheInsideIsTheMiddle)
{
    tracker.rect = Rect(100, 100, 200, 150);
    struct Case
    {
        Point point;
        int hit;
    };
    // Handles are 5 units square and touch the rectangle from outside. Handle 0 covers 95 to 99 on
    // both axes, so 95 hits and 94 misses; on the right they start at 200, so 199 is still the
    // inside. Corners count 0 to 3 clockwise from the top left, edges 4 to 7 clockwise from the
    // top, 8 is the inside and -1 a miss.
    const Case cases[] = {
        {{97, 97}, 0},   {{202, 97}, 1}, {{202, 152}, 2}, {{97, 152}, 3},   {{150, 97}, 4},   {{202, 125}, 5},
        {{150, 152}, 6}, {{97, 125}, 7}, {{150, 125}, 8}, {{100, 100}, 8},  {{199, 149}, 8},  {{200, 150}, 2},
        {{95, 95}, 0},   {{94, 97}, -1}, {{120, 97}, -1}, {{205, 125}, -1}, {{150, 155}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hit, tracker.HitTest(c.point)) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(c.hit, tracker.HitTestHandles(c.point)) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(TrackerTest, ShortSidesShowNoEdgeHandles)
{
    tracker.rect = Rect(100, 100, 110, 200); // 10 wide: less than three handles
    EXPECT_EQ(-1, tracker.HitTest(Point(104, 97)));
    // The left side is 100 long, so it keeps its middle handle even though the top has none.
    EXPECT_EQ(7, tracker.HitTest(Point(97, 150)));
    EXPECT_EQ(0, tracker.HitTest(Point(97, 97)));
}

TEST_F(TrackerTest, ASwappedRectangleSwapsItsHandles)
{
    tracker.rect = Rect(200, 150, 100, 100); // both pairs of edges swapped
    // The corner at the upper left of the screen is made of right and bottom here, which is handle
    // 2; NormalizeHit turns it into 0, the handle that sits there in an ordered rectangle.
    EXPECT_EQ(2, tracker.HitTest(Point(97, 97)));
    EXPECT_EQ(6, tracker.HitTest(Point(150, 97)));
    EXPECT_EQ(0, tracker.NormalizeHit(2));
    EXPECT_EQ(8, tracker.HitTest(Point(150, 125)));
}

TEST_F(TrackerTest, RectanglesAtTheEndsOfTheRangeHitWithoutOverflow)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    // The handle right of this rectangle would end beyond the largest signed 32-bit value, and the
    // width of the next rectangle, 4294967295, does not fit in one either, so plain 32-bit sums
    // would overflow.
    tracker.rect = Rect(most - 40, least, most, least + 40);
    EXPECT_EQ(5, tracker.HitTest(Point(most, least + 20)));
    EXPECT_EQ(8, tracker.HitTest(Point(most - 1, least)));
    tracker.rect = Rect(least, 0, most, 10);
    EXPECT_EQ(4, tracker.HitTest(Point(-3, -2)));
}

TEST_F(TrackerTest, OverlappingHandlesAnswerForTheElementSelectedFirst)
{
    CElement* first = Add(Rect(100, 100, 150, 150));
    CElement* second = Add(Rect(150, 150, 200, 200));
    // (152, 152) is handle 2 of the first and the inside of the second.
    EXPECT_EQ(2, tracker.HitTestAll(Point(152, 152)));
    EXPECT_EQ(first, tracker.lastHit);
    EXPECT_EQ(8, tracker.HitTestAll(Point(180, 180)));
    EXPECT_EQ(second, tracker.lastHit);
    EXPECT_EQ(-1, tracker.HitTestAll(Point(300, 300)));
}

TEST_F(TrackerTest, CursorsFollowTheHandleAsItShows)
{
    Add(Rect(100, 100, 200, 150));
    FakeTrackerView view(document);
    struct Case
    {
        DevicePoint mouse;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{97, 97}, Qt::SizeFDiagCursor}, {{202, 97}, Qt::SizeBDiagCursor}, {{150, 97}, Qt::SizeVerCursor},
        {{97, 125}, Qt::SizeHorCursor},  {{150, 125}, Qt::SizeAllCursor},
    };
    for (const Case& c : cases) {
        view.cursor = Qt::ArrowCursor;
        EXPECT_TRUE(tracker.SetCursorAll(view, c.mouse));
        EXPECT_EQ(c.cursor, view.cursor) << c.mouse.x << ", " << c.mouse.y;
    }
    // The arrow is set again so that a miss which touched the cursor would show.
    view.cursor = Qt::ArrowCursor;
    EXPECT_FALSE(tracker.SetCursorAll(view, DevicePoint(300, 300)));
    EXPECT_EQ(Qt::ArrowCursor, view.cursor);
}

TEST_F(TrackerTest, LockedElementsGetRedHandlesAndOthersBlack)
{
    Add(Rect(20, 20, 60, 60));
    CElement* locked = Add(Rect(100, 20, 140, 60));
    locked->locked = 1;
    FakeTrackerView view(document);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        tracker.DrawSelection(painter, view);
    }
    // At zoom 1 the top-left handle covers pixels 15 to 19, so 17 is its middle; the top handle
    // sits around x = 40.
    EXPECT_EQ(qRgb(0, 0, 0), image.pixel(17, 17));       // top-left handle
    EXPECT_EQ(qRgb(0, 0, 0), image.pixel(39, 17));       // top handle
    EXPECT_EQ(qRgb(255, 0, 0), image.pixel(97, 17));     // the locked one's
    EXPECT_EQ(qRgb(255, 0, 0), image.pixel(142, 62));    // and its bottom-right
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(40, 40)); // the inside is left alone
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(19, 30)); // no border line

    tracker.Clear();
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        tracker.DrawSelection(painter, view);
    }
    QImage blank(image.size(), image.format());
    blank.fill(Qt::white);
    EXPECT_EQ(blank, image);
}

TEST_F(TrackerTest, MovingAllRecordsOneLevelAndKeepsSizesAtAnyZoom)
{
    // Sizes that do not map to whole pixels show whether they survive. Sending the right edge 133
    // through pixels would give 200, then 214 after the move, then 143, one unit more than the 142
    // expected; moving by a whole number of units avoids that.
    CElement* first = Add(Rect(100, 100, 133, 121));
    CElement* second = Add(Rect(140, 100, 171, 117));
    CElement* locked = Add(Rect(200, 100, 230, 120));
    locked->locked = 1;
    FakeTrackerView view(document, 1.5);

    ASSERT_TRUE(tracker.TrackSelection(view, Point(110, 110), false));
    EXPECT_TRUE(view.captured);
    tracker.TrackMouseMove(view, DevicePoint(170, 168));
    tracker.TrackMouseMove(view, DevicePoint(179, 173));
    // The locked element is in savedRects too, but the drag leaves its rectangle alone.
    EXPECT_EQ(3u, tracker.savedRects.size());
    EXPECT_TRUE(tracker.TrackButtonUp(view, DevicePoint(179, 173)));

    // From pixel (165, 165) to (179, 173): 9 and 5 units.
    EXPECT_EQ(Rect(109, 105, 142, 126), first->GetRect());
    EXPECT_EQ(Rect(149, 105, 180, 122), second->GetRect());
    EXPECT_EQ(Rect(200, 100, 230, 120), locked->GetRect());
    EXPECT_EQ(1, Levels());
    EXPECT_FALSE(view.captured);
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_TRUE(tracker.savedRects.empty());
    EXPECT_EQ(3u, tracker.selected.size());
}

TEST_F(TrackerTest, AMoveThatEndsWhereItBeganChangesNothing)
{
    CElement* element = Add(Rect(100, 100, 150, 150));
    FakeTrackerView view(document);
    struct Case
    {
        const char* what;
        std::vector<DevicePoint> moves;
        DevicePoint release;
    };
    // The cases share one element, so each has to leave it at its starting place. The last one
    // shows that a release moves nothing by itself: in a move, only the positions given to
    // TrackMouseMove count.
    const Case cases[] = {
        {"a click", {}, {120, 120}},
        {"there and back", {{140, 130}, {120, 120}}, {120, 120}},
        {"a release elsewhere without a move", {}, {160, 170}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tracker.TrackSelection(view, Point(120, 120), false)) << c.what;
        for (const DevicePoint& mouse : c.moves)
            tracker.TrackMouseMove(view, mouse);
        EXPECT_FALSE(tracker.TrackButtonUp(view, c.release)) << c.what;
        EXPECT_EQ(Rect(100, 100, 150, 150), element->GetRect()) << c.what;
        EXPECT_EQ(0, Levels()) << c.what;
        EXPECT_FALSE(view.captured) << c.what;
    }
}

TEST_F(TrackerTest, EscapeDuringAMoveLeavesTheElementsWhereTheyWereDragged)
{
    CElement* element = Add(Rect(100, 100, 150, 150));
    FakeTrackerView view(document);
    ASSERT_TRUE(tracker.TrackSelection(view, Point(120, 120), false));
    tracker.TrackMouseMove(view, DevicePoint(130, 125));
    const int repaints = view.repaints;
    // Cancelling a move ends it without going back: the element was moved live, by 10 and 5, and
    // stays there with one undo level. Cancelling a resize differs, since until then only the drag
    // rectangle has changed; see ResizeEndings.
    EXPECT_TRUE(tracker.TrackCancel(view));
    EXPECT_EQ(Rect(110, 105, 160, 155), element->GetRect());
    EXPECT_EQ(1, Levels());
    EXPECT_GT(view.repaints, repaints); // the drag rectangles go
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    tracker.DrawDragRects(painter);
    painter.end();
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(0, 0));
}

TEST_F(TrackerTest, ResizingOneElementByAHandle)
{
    Add(Rect(10, 10, 40, 40));
    CElement* resized = Add(Rect(100, 100, 150, 150));
    FakeTrackerView view(document);
    ASSERT_TRUE(tracker.TrackSelection(view, Point(152, 152), false));
    // Pressing a handle narrows the selection to the element that owns it, so the other rectangle
    // takes no part in the resize.
    EXPECT_EQ(std::vector<CElement*>{resized}, tracker.selected);
    tracker.TrackMouseMove(view, DevicePoint(170, 160));
    EXPECT_EQ(Rect(100, 100, 150, 150), resized->GetRect()); // only the drag rectangle moves
    tracker.TrackMouseMove(view, DevicePoint(180, 165));
    // Unlike in a move, the release position counts. The edge goes to the pointer itself, so
    // having grabbed the handle 2 units outside the corner adds nothing: 182 gives a right edge of
    // 182.
    EXPECT_TRUE(tracker.TrackButtonUp(view, DevicePoint(182, 168)));
    EXPECT_EQ(Rect(100, 100, 182, 168), resized->GetRect());
    EXPECT_EQ(1, Levels());
    EXPECT_FALSE(view.captured);
}

TEST_F(TrackerTest, AHandleDraggedPastTheOppositeEdgeGivesANormalisedRectangle)
{
    CElement* element = Add(Rect(100, 100, 150, 150));
    FakeTrackerView view(document);
    ASSERT_TRUE(tracker.TrackSelection(view, Point(152, 125), false)); // the right handle
    tracker.TrackMouseMove(view, DevicePoint(80, 125));
    EXPECT_TRUE(tracker.TrackButtonUp(view, DevicePoint(80, 125)));
    EXPECT_EQ(Rect(80, 100, 100, 150), element->GetRect());
}

TEST_F(TrackerTest, AResizeLeavesAtLeastTheMinimumOnTheSidesItsHandleMoves)
{
    struct Case
    {
        const char* what;
        Point handle;
        DevicePoint to;
        Rect expected;
    };
    // A 50 x 50 element; the minimum is two handles, 10 units.
    const Case cases[] = {
        {"right onto the left edge", Point(152, 125), DevicePoint(100, 125), Rect(100, 100, 110, 150)},
        {"right just short of it", Point(152, 125), DevicePoint(104, 125), Rect(100, 100, 110, 150)},
        {"right just past it", Point(152, 125), DevicePoint(96, 125), Rect(90, 100, 100, 150)},
        {"right well past it", Point(152, 125), DevicePoint(80, 125), Rect(80, 100, 100, 150)},
        {"left onto the right edge", Point(97, 125), DevicePoint(150, 125), Rect(140, 100, 150, 150)},
        {"top onto the bottom edge", Point(125, 97), DevicePoint(125, 150), Rect(100, 140, 150, 150)},
        {"bottom onto the top edge", Point(125, 152), DevicePoint(125, 100), Rect(100, 100, 150, 110)},
        {"top-left onto bottom-right", Point(97, 97), DevicePoint(150, 150), Rect(140, 140, 150, 150)},
        {"bottom-right onto top-left", Point(152, 152), DevicePoint(100, 100), Rect(100, 100, 110, 110)},
        {"bottom-right just past it", Point(152, 152), DevicePoint(101, 99), Rect(100, 90, 110, 100)},
        {"a side handle leaves the other side", Point(152, 125), DevicePoint(100, 190),
         Rect(100, 100, 110, 150)},
    };
    // Each case has its own document. The minimum is applied on each axis towards the side where
    // the pointer ended: 96 is left of the fixed edge at 100, so the result runs from 90 to 100,
    // while 104 gives 100 to 110. Landing exactly on the fixed edge keeps the original side.
    for (const Case& c : cases) {
        CPlaketsDoc local;
        local.elements.push_back(std::make_unique<CRectangle>(Point(100, 100), Point(150, 150)));
        CElement* element = local.elements.back().get();
        local.AddToSelection(element);
        FakeTrackerView view(local);
        ASSERT_TRUE(local.tracker.TrackSelection(view, c.handle, false)) << c.what;
        local.tracker.TrackMouseMove(view, DevicePoint((c.handle.x + c.to.x) / 2, (c.handle.y + c.to.y) / 2));
        local.tracker.TrackMouseMove(view, c.to);
        EXPECT_TRUE(local.tracker.TrackButtonUp(view, c.to)) << c.what;
        EXPECT_EQ(c.expected, element->GetRect()) << c.what;
    }
}

TEST_F(TrackerTest, ResizeEndings)
{
    struct Case
    {
        const char* what;
        bool locked;
        bool (*end)(CMultiRectTracker&, ITrackerView&);
        Rect expected;
        int levels;
    };
    // Release and lost capture both commit the rectangle, the latter at the last move since it
    // brings no position of its own; escape drops it. On a locked element the release still
    // returns true and records a level, but the rectangle stays.
    const Case cases[] = {
        {"release", false,
         [](CMultiRectTracker& t, ITrackerView& v) { return t.TrackButtonUp(v, DevicePoint(170, 160)); },
         Rect(100, 100, 170, 160), 1},
        {"release on a locked element", true,
         [](CMultiRectTracker& t, ITrackerView& v) { return t.TrackButtonUp(v, DevicePoint(170, 160)); },
         Rect(100, 100, 150, 150), 1},
        {"escape", false, [](CMultiRectTracker& t, ITrackerView& v) { return t.TrackCancel(v); },
         Rect(100, 100, 150, 150), 0},
        {"capture lost", false, [](CMultiRectTracker& t, ITrackerView& v) { return t.TrackCaptureLost(v); },
         Rect(100, 100, 170, 160), 1},
    };
    for (const Case& c : cases) {
        CPlaketsDoc local;
        local.elements.push_back(std::make_unique<CRectangle>(Point(100, 100), Point(150, 150)));
        CElement* element = local.elements.back().get();
        element->locked = c.locked ? 1 : 0;
        local.AddToSelection(element);
        FakeTrackerView view(local);
        ASSERT_TRUE(local.tracker.TrackSelection(view, Point(152, 152), false)) << c.what;
        local.tracker.TrackMouseMove(view, DevicePoint(170, 160));
        EXPECT_EQ(c.levels != 0, c.end(local.tracker, view)) << c.what;
        EXPECT_EQ(c.expected, element->GetRect()) << c.what;
        EXPECT_EQ(c.levels, local.CanUndo() ? 1 : 0) << c.what;
        EXPECT_FALSE(view.captured) << c.what;
        EXPECT_FALSE(local.tracker.IsTracking()) << c.what;
    }
}

TEST_F(TrackerTest, NoGestureStartsWhileAnotherWindowHoldsTheMouse)
{
    Add(Rect(100, 100, 150, 150));
    FakeTrackerView view(document);
    // A foreign capture refuses both kinds of gesture: the first point lies inside the element and
    // would start a move, the second is on a handle and would start a resize.
    view.otherWindowCaptures = true;
    EXPECT_FALSE(tracker.TrackSelection(view, Point(120, 120), false));
    EXPECT_FALSE(tracker.TrackSelection(view, Point(152, 152), false));
    EXPECT_FALSE(tracker.IsTracking());
    view.otherWindowCaptures = false;
    // With the mouse free again, a point that hits nothing and an empty selection still start no
    // gesture.
    EXPECT_FALSE(tracker.TrackSelection(view, Point(300, 300), false));
    tracker.Clear();
    EXPECT_FALSE(tracker.TrackSelection(view, Point(120, 120), false));
}
