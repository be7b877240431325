/*
 * Draws one element at a time on a canvas and probes single pixels, so that points just inside and
 * just outside an outline pin its figure. Tables of cases pair an element with pixels that must be
 * painted and pixels that must stay blank, and a loop draws each case and checks both lists. The
 * filled shapes pass through a maker and a shared helper that leaves the fill alone to show; the
 * star's shadow, the sun's rays and the lines set up their own elements. Coordinates are canvas
 * pixels, with y growing downwards.
 */
#include "tests/elements/DrawingCanvas.h"
#include "tests/elements/ElementSamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Maker = std::function<std::unique_ptr<CElement>(const Point& from, const Point& to)>;

// Turns an element class into a value that a table row can hold. The box is passed when the maker
// is called, so each call gives a fresh element; T must derive from CElement and be constructible
// from two corner points.
template <class T>
Maker Make()
{
    return [](const Point& from, const Point& to) { return std::make_unique<T>(from, to); };
}

// Solid red, no outline and no shadow, so that the filled figure alone shows.
DrawingCanvas Drawn(const Maker& make, const Rect& box)
{
    std::unique_ptr<CElement> element = make(box.TopLeft(), box.BottomRight());
    element->fillPattern = 1;
    // The bytes are alpha, red, green and blue from the top down. The shadow colours further below
    // are laid out differently: they keep red in the lowest byte.
    element->fillColor = 0xFFFF0000;
    element->penWidth = 0;
    element->shadowOn = 0;
    const DrawingCanvas canvas = DrawnOnCanvas(*element);
    return canvas;
}

// The points are canvas positions, not offsets into the box, so moving a box means moving its
// points as well.
struct OutlineCase
{
    const char* name;
    Maker make;
    Rect box;
    std::vector<QPoint> painted;
    std::vector<QPoint> blank;
};

// The points lie a few pixels off the ideal edge. For the rhombus, centred at (150, 130) with
// half-axes 50 and 30, |dx| / 50 + |dy| / 30 must stay below 1: (102, 130) gives 0.96 and is
// painted, (110, 105) gives 0.8 + 0.83 and is blank.
TEST(ShapeOutlineTest, EachShapeFillsItsOwnFigure)
{
    // The two arrows mirror each other about x = 150, so 124 in one row answers to 176 in the
    // other. For the explosion, 0.4 of the half-height 50 is 20, which puts the 18th point at y =
    // 130, between the painted 132 and the blank 126.
    const OutlineCase cases[] = {
        {"rectangle",
         Make<CRectangle>(),
         {100, 100, 200, 160},
         {{101, 101}, {198, 158}},
         {{99, 130}, {201, 130}}},
        {"ellipse",
         Make<CCircle>(),
         {100, 100, 200, 160},
         {{150, 130}, {102, 130}},
         {{103, 103}, {197, 157}}},
        {"rhombus",
         Make<CRhombus>(),
         {100, 100, 200, 160},
         {{150, 102}, {102, 130}},
         {{110, 105}, {190, 155}}},
        {"triangle",
         Make<CTriangle>(),
         {100, 100, 200, 160},
         {{150, 102}, {101, 158}},
         {{110, 105}, {190, 105}}},
        // A corner diameter of min(W, H) / 6 = 20 leaves the corner's first pixels out, while the
        // smallest diameter of 8 cuts less.
        {"large rounded rectangle",
         Make<CRectRound>(),
         {100, 100, 400, 220},
         {{105, 105}, {250, 101}},
         {{101, 101}, {398, 218}}},
        {"small rounded rectangle",
         Make<CRectRound>(),
         {100, 100, 160, 130},
         {{102, 102}, {157, 127}},
         {{100, 100}, {159, 129}}},
        {"parallelogram",
         Make<CShapeParallelo>(),
         {100, 100, 190, 160},
         {{102, 158}, {188, 102}},
         {{102, 102}, {188, 158}}},
        {"left arrow",
         Make<CShapeArrowL>(),
         {100, 100, 200, 160},
         {{102, 130}, {198, 130}, {124, 102}},
         {{198, 105}, {198, 155}, {130, 110}}},
        {"right arrow",
         Make<CShapeArrowR>(),
         {100, 100, 200, 160},
         {{198, 130}, {102, 130}, {176, 102}},
         {{102, 105}, {102, 155}, {170, 110}}},
        // Outer radius W / 2 = 50 whatever the height: the upper tip rises 30 above the box.
        {"star", Make<CShapeStar>(), {100, 130, 200, 170}, {{150, 103}, {150, 125}}, {{150, 97}, {101, 131}}},
        // The first point reaches the ellipse on the right, the 18th only 0.4 of it upwards.
        {"explosion",
         Make<CShapeExplosion>(),
         {100, 100, 300, 200},
         {{297, 150}, {200, 132}},
         {{200, 126}, {290, 110}}},
        {"moon",
         Make<CShapeMoon>(),
         {100, 100, 200, 200},
         {{108, 150}, {130, 108}},
         {{150, 150}, {198, 150}}},
        // The tails reach half the height below the box, on their own side only.
        {"callout bottom left",
         Make<CCalloutBL>(),
         {100, 100, 200, 160},
         {{125, 170}, {101, 130}, {150, 101}},
         {{175, 170}, {101, 101}}},
        {"callout bottom right",
         Make<CCalloutBR>(),
         {100, 100, 200, 160},
         {{175, 170}, {198, 130}},
         {{125, 170}, {198, 158}}},
        // The sun's body is the ellipse; its rays need a pen (below).
        {"sun", Make<CShapeSun>(), {100, 100, 200, 200}, {{150, 102}, {198, 150}}, {{150, 205}, {205, 150}}},
    };
    for (const OutlineCase& outline : cases) {
        // Adds the row's name to a failure message, which would otherwise give only the point.
        SCOPED_TRACE(outline.name);
        const DrawingCanvas canvas = Drawn(outline.make, outline.box);
        for (const QPoint& point : outline.painted)
            EXPECT_FALSE(canvas.IsBlank(point.x(), point.y()))
                << "painted at " << point.x() << ", " << point.y();
        for (const QPoint& point : outline.blank)
            EXPECT_TRUE(canvas.IsBlank(point.x(), point.y()))
                << "blank at " << point.x() << ", " << point.y();
    }
}

// The star's centre is (150, 180) and its radius 50, so its upper tip is at (150, 130) and the
// shadow's at (170, 110). A positive shadowDy therefore lifts this shadow, whereas it lowers that
// of a line.
TEST(ShapeOutlineTest, StarPointsStraightUpAndItsShadowLiesRightAndAbove)
{
    CShapeStar star(Point(100, 130), Point(200, 230));
    star.shadowOn = 1;
    star.shadowDx = 20;
    star.shadowDy = 20;
    star.penWidth = 0;
    const DrawingCanvas canvas = DrawnOnCanvas(star);
    // The test sets neither the shadow's colour nor its alpha, so this half-transparent grey is
    // what a new star brings with it.
    const QColor shadow(0x80, 0x80, 0x80, 128);
    // The shadow's upper tip, above the star's own; where a shadow below would put its lower tip.
    EXPECT_TRUE(ColorNear(canvas.At(170, 116), shadow, 2));
    // A shadow moved down by 20 would be centred at (170, 200), with its lower right tip near
    // (199, 240), and would cover this pixel.
    EXPECT_TRUE(canvas.IsBlank(196, 237));
}

struct RayCase
{
    Rect box;
    std::int32_t penWidth;
    QPoint onRay;
    std::vector<QPoint> offRay;
};

// Rays run from 1.2 to 1.6 times sqrt(((W/2)^2 + (H/2)^2) / 2) out from the centre: 60 to 80 in
// a 100 x 100 box, about 94.9 to 126.5 in a 200 x 100 box; a pen width of 0 still draws them.
TEST(ShapeOutlineTest, SunRaysSpanTheirRadiusWhateverThePenWidth)
{
    // In the square box (220, 150) lies 70 out, in the middle of a ray, while 57 falls just short
    // of its start and 82 just past its end. In the wide box the points lie 110, 92 and 130 below
    // the centre. The first two rows differ in the pen width alone.
    const RayCase cases[] = {
        {{100, 100, 200, 200}, 3, {220, 150}, {{207, 150}, {232, 150}}},
        {{100, 100, 200, 200}, 0, {220, 150}, {{207, 150}, {232, 150}}},
        {{100, 100, 300, 200}, 3, {200, 260}, {{200, 242}, {200, 280}}},
    };
    for (const RayCase& ray : cases) {
        SCOPED_TRACE(ray.penWidth);
        CShapeSun sun(ray.box.TopLeft(), ray.box.BottomRight());
        sun.penWidth = ray.penWidth;
        const DrawingCanvas canvas = DrawnOnCanvas(sun);
        EXPECT_FALSE(canvas.IsBlank(ray.onRay.x(), ray.onRay.y()));
        for (const QPoint& point : ray.offRay)
            EXPECT_TRUE(canvas.IsBlank(point.x(), point.y())) << point.x() << ", " << point.y();
    }
}

struct LineCase
{
    std::int32_t direction;
    std::vector<QPoint> painted;
    std::vector<QPoint> blank;
};

// In the box (100, 100)-(200, 160).
TEST(ShapeOutlineTest, LineRunsAlongTheEdgeOrDiagonalOfItsDirection)
{
    // Direction 0 is the top edge, 1 the left edge, 2 the diagonal rising to the right and 3 the
    // falling one; -1 draws as 3 does. On the rising diagonal x = 125 is a quarter of the way
    // along, so y = 160 - 60 / 4 = 145.
    const LineCase cases[] = {
        {0, {{150, 100}}, {{150, 130}, {150, 159}}},
        {1, {{100, 130}}, {{150, 130}, {199, 130}}},
        {2, {{125, 145}, {175, 115}}, {{125, 115}, {175, 145}}},
        {3, {{125, 115}, {175, 145}}, {{125, 145}, {175, 115}}},
        {-1, {{125, 115}, {175, 145}}, {{125, 145}, {175, 115}}},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.direction);
        CLine element(Point(100, 100), Point(200, 160));
        element.lineDirection = line.direction;
        element.penWidth = 3;
        const DrawingCanvas canvas = DrawnOnCanvas(element);
        for (const QPoint& point : line.painted)
            EXPECT_FALSE(canvas.IsBlank(point.x(), point.y())) << point.x() << ", " << point.y();
        for (const QPoint& point : line.blank)
            EXPECT_TRUE(canvas.IsBlank(point.x(), point.y())) << point.x() << ", " << point.y();
    }
}

// Returns the whole image, so that two settings can be compared pixel by pixel.
QImage DrawnLine(std::int32_t rotation, std::int32_t penWidth, std::int32_t shadowOn)
{
    CLine line(Point(100, 100), Point(200, 160));
    line.lineDirection = 2;
    line.rotation = rotation;
    line.penWidth = penWidth;
    line.shadowOn = shadowOn;
    line.fillPattern = 1;
    const DrawingCanvas canvas = DrawnOnCanvas(line);
    return canvas.image;
}

TEST(ShapeOutlineTest, LineNeverTurnsAndDrawsEvenWithoutPenWidth)
{
    // The rotation is stored in the element but must not reach the drawing: all pixels have to
    // agree.
    EXPECT_EQ(DrawnLine(45, 2, 0), DrawnLine(0, 2, 0));
    const QImage thin = DrawnLine(0, 0, 0);
    // Any coverage at all is enough here, since a line this thin may fill its pixels only in part.
    // The second point lies 10 below the line.
    EXPECT_GT(thin.pixelColor(150, 130).alpha(), 0);
    EXPECT_EQ(thin.pixelColor(150, 140).alpha(), 0);
}

TEST(ShapeOutlineTest, LineShadowIsTheLineMovedByTheShadowOffset)
{
    CLine line(Point(100, 100), Point(200, 160));
    line.lineDirection = 2;
    line.penWidth = 2;
    line.shadowOn = 1;
    line.shadowColor = 0x0000FF;
    line.shadowAlpha = 255;
    // The offsets are left at their initial values, 3 to the right and 3 down. The shadow thus
    // passes through (153, 133), clear of the line two units wide that passes through (150, 130).
    const DrawingCanvas canvas = DrawnOnCanvas(line);
    // From (L + 3, B + 3) to (R + 3, T + 3), under the line from (L, B) to (R, T).
    EXPECT_TRUE(ColorNear(canvas.At(153, 133), Qt::red, 60));
    EXPECT_TRUE(ColorNear(canvas.At(150, 130), Qt::black, 60));
}

TEST(ShapeOutlineTest, LineShadowKeepsTheLinesDashes)
{
    CLine line(Point(100, 100), Point(200, 160));
    line.lineDirection = 0;
    line.penWidth = 2;
    line.dashStyle = 1;
    line.shadowOn = 1;
    line.shadowDx = 0;
    line.shadowDy = 10;
    const DrawingCanvas canvas = DrawnOnCanvas(line);
    // The line lies on y = 100 and its shadow on y = 110, where nothing else is drawn. Of the 100
    // pixels counted, a solid shadow would leave none blank and a missing one all of them.
    int gaps = 0;
    for (int x = 100; x < 200; ++x)
        gaps += canvas.IsBlank(x, 110) ? 1 : 0;
    EXPECT_GE(gaps, 20);
    EXPECT_LE(gaps, 30);
}

} // namespace
