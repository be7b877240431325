/*
 * Draws freehand lines and closed curves from short point lists and probes pixels on their
 * strokes, inside their figures and beside them. The two kinds differ in how they treat the side
 * from the last point to the first and the area enclosed. The tests also cover what drawing does
 * to the element itself: it refreshes the rectangle from the points, and leaves the points in
 * place when drawing for another cell.
 */
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "tests/elements/DrawingCanvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

// Starts from an empty rectangle at the origin, so the bounds must be updated after the last point
// is added.
template <class T>
std::unique_ptr<T> WithPoints(std::initializer_list<Point> points)
{
    auto element = std::make_unique<T>(Point(0, 0), Point(0, 0));
    for (const Point& point : points)
        element->AddPoint(point);
    element->UpdateBounds();
    return element;
}

TEST(PointListDrawingTest, DrawingSetsTheRectangleToThePointsBoundingBox)
{
    // The 10 x 10 rectangle deliberately disagrees with the points and UpdateBounds is not called,
    // so the right bounds afterwards can come from drawing alone.
    CClosedCurve curve(Point(0, 0), Point(10, 10));
    for (const Point& point : {Point(300, 100), Point(100, 200), Point(150, 50)})
        curve.AddPoint(point);
    DrawnOnCanvas(curve);
    EXPECT_EQ(curve.GetRect(), Rect(100, 50, 300, 200));

    CFreehandLine single(Point(0, 0), Point(10, 10));
    single.AddPoint(Point(40, 60));
    const DrawingCanvas canvas = DrawnOnCanvas(single);
    EXPECT_EQ(single.GetRect(), Rect(40, 60, 40, 60));
    // A single point makes no line, so the canvas must equal an untouched one.
    EXPECT_EQ(canvas.image, DrawingCanvas().image);
}

TEST(PointListDrawingTest, FreehandLineIsAnOpenLineNeverFilled)
{
    // The last point repeats the first, so the diagonal through (150, 150) is a drawn segment
    // here. The point (180, 130) lies inside the triangle and stays blank despite the fill
    // settings.
    auto line = WithPoints<CFreehandLine>({{100, 100}, {200, 100}, {200, 200}, {100, 100}});
    line->fillPattern = 1;
    line->noFill = 0;
    line->penWidth = 2;
    const DrawingCanvas canvas = DrawnOnCanvas(*line);
    EXPECT_FALSE(canvas.IsBlank(150, 100));
    EXPECT_FALSE(canvas.IsBlank(150, 150));
    EXPECT_TRUE(canvas.IsBlank(180, 130));
}

TEST(PointListDrawingTest, FreehandLineDrawsWithoutPenWidthAndItsShadowBeside)
{
    auto line = WithPoints<CFreehandLine>({{100, 100}, {200, 100}});
    line->penWidth = 0;
    line->shadowOn = 1;
    line->shadowDx = 0;
    line->shadowDy = 10;
    const DrawingCanvas canvas = DrawnOnCanvas(*line);
    EXPECT_FALSE(canvas.IsBlank(150, 100));
    EXPECT_FALSE(canvas.IsBlank(150, 110));
    // Blank halfway between the line at y = 100 and its shadow at y = 110, so the two are separate
    // strokes.
    EXPECT_TRUE(canvas.IsBlank(150, 105));
}

TEST(PointListDrawingTest, HorizontalFreehandLineDrawsWithARectangleOfNoHeight)
{
    // All points share one y, so the rectangle is empty in height and must not be taken as nothing
    // to draw.
    auto line = WithPoints<CFreehandLine>({{100, 120}, {150, 120}, {220, 120}});
    line->penWidth = 2;
    const DrawingCanvas canvas = DrawnOnCanvas(*line);
    EXPECT_FALSE(canvas.IsBlank(200, 120));
    EXPECT_EQ(line->GetRect(), Rect(100, 120, 220, 120));
}

TEST(PointListDrawingTest, ClosedCurveLeavesItsClosingSideUnstroked)
{
    auto curve = WithPoints<CClosedCurve>({{100, 100}, {200, 100}, {200, 200}});
    curve->noFill = 1;
    curve->penWidth = 2;
    curve->shadowOn = 0;
    const DrawingCanvas outlined = DrawnOnCanvas(*curve);
    EXPECT_FALSE(outlined.IsBlank(150, 100));
    EXPECT_FALSE(outlined.IsBlank(200, 150));
    // The missing side would run from (200, 200) to (100, 100), straight through this point.
    EXPECT_TRUE(outlined.IsBlank(150, 150));
    EXPECT_TRUE(outlined.IsBlank(180, 120));

    // Filling does close the figure: (180, 120) is on the inner side of the diagonal and (120,
    // 180) on the outer side.
    curve->noFill = 0;
    const DrawingCanvas filled = DrawnOnCanvas(*curve);
    EXPECT_FALSE(filled.IsBlank(180, 120));
    EXPECT_TRUE(filled.IsBlank(120, 180));
}

TEST(PointListDrawingTest, ClosedCurveShadowOutlineIsClosed)
{
    auto curve = WithPoints<CClosedCurve>({{100, 100}, {200, 100}, {200, 200}});
    curve->noFill = 1;
    curve->penWidth = 2;
    curve->shadowOn = 1;
    curve->shadowDx = 0;
    curve->shadowDy = 40;
    const DrawingCanvas canvas = DrawnOnCanvas(*curve);
    // The closing side of the shadow runs from (200, 240) back to (100, 140).
    EXPECT_FALSE(canvas.IsBlank(150, 190));
    // The curve's own closing side stays unstroked even while its shadow's is drawn.
    EXPECT_TRUE(canvas.IsBlank(150, 150));
}

TEST(PointListDrawingTest, ClosedCurveFillsSelfCrossingFiguresInAlternateMode)
{
    // A five-pointed star drawn in one stroke: its middle is outside in alternate mode.
    auto curve = WithPoints<CClosedCurve>({{150, 100}, {180, 190}, {105, 135}, {195, 135}, {120, 190}});
    curve->penWidth = 0;
    curve->fillPattern = 1;
    const DrawingCanvas canvas = DrawnOnCanvas(*curve);
    // The outline winds twice around the middle, so a winding fill would colour it; the point
    // (150, 115) is in the top tip, which either mode fills.
    EXPECT_TRUE(canvas.IsBlank(150, 150));
    EXPECT_FALSE(canvas.IsBlank(150, 115));
}

TEST(PointListDrawingTest, CellPlacementMovesThePointsForTheDrawingOnly)
{
    auto curve = WithPoints<CClosedCurve>({{100, 100}, {200, 100}, {200, 200}});
    curve->penWidth = 0;
    // The second row of cards 100 high.
    const DrawingCanvas canvas = DrawnOnCanvas(*curve, QPointF(0, 100));
    // Inside the triangle where its points are stored, so blank here means that nothing was drawn
    // at the unmoved place.
    EXPECT_TRUE(canvas.IsBlank(180, 120));
    EXPECT_FALSE(canvas.IsBlank(180, 220));
    EXPECT_EQ(curve->Points().front(), (FloatPoint{100, 100}));
    EXPECT_EQ(curve->GetRect(), Rect(100, 100, 200, 200));
}

} // namespace
