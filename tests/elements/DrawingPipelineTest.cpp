/*
 * Draws elements onto a transparent canvas at one card unit per pixel, so that a pixel with alpha
 * 0 was never painted, and probes points that tell right placement from wrong. The tests follow an
 * element through its cell shift, its turn about the centre, its shadow and its opacity, and check
 * that the painter's state survives. The last one feeds extreme values to each sample kind.
 */
#include "elements/Rectangle.h"
#include "elements/ShapeArrowR.h"
#include "tests/elements/DrawingCanvas.h"
#include "tests/elements/ElementSamples.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The shift is 2 * (350 + 20) + 50 = 790 across and 200 + 10 + 25 = 235 down, at 100 units to the
// inch, with the row named first and both counted from 1. The square thus lands on (850,
// 295)-(860, 305), and the probes sit just outside two of its corners.
TEST(DrawingPipelineTest, DrawInCellMovesTheElementIntoItsCell)
{
    CRectangle square(Point(60, 60), Point(70, 70));
    // No outline, so that only the fill can paint.
    square.penWidth = 0;
    DrawingCanvas canvas(900, 320);
    QPainter painter(&canvas.image);
    // Cell (2, 3) of cards 350 x 200, gaps of 0.1 and 0.2 inch, margins of 0.5 and 0.25 inch.
    square.DrawInCell(painter, QPointF(790, 235));
    painter.end();
    EXPECT_TRUE(canvas.IsBlank(65, 65));
    EXPECT_FALSE(canvas.IsBlank(855, 300));
    EXPECT_TRUE(canvas.IsBlank(849, 294));
    EXPECT_TRUE(canvas.IsBlank(861, 306));
}

// An arrow pointing right in the rectangle x0 100, y0 50, W 60, H 20: its head is 20 wide at its
// base and its shaft 10 thick, so which way it points after a turn shows at either end.
struct TurnCase
{
    // In degrees, counter-clockwise when positive.
    std::int32_t rotation;
    QPoint head;  // painted: inside the head, beside the shaft
    QPoint shaft; // blank: beside the shaft's end, where only a head would be
};

TEST(DrawingPipelineTest, ElementsTurnCounterClockwiseAboutTheirCentre)
{
    // The centre is (130, 60). Turned back by 90 degrees, the probe (122, 44) is (146, 52) on the
    // unturned arrow, in the head, and (122, 87) is (103, 52), beside the shaft. A turn of 450
    // must give the same points as 90.
    const TurnCase cases[] = {
        {0, {150, 55}, {103, 53}},   {90, {122, 44}, {122, 87}},  {-90, {122, 76}, {122, 33}},
        {450, {122, 44}, {122, 87}}, {180, {110, 55}, {157, 53}},
    };
    for (const TurnCase& turn : cases) {
        SCOPED_TRACE(turn.rotation);
        CShapeArrowR arrow(Point(100, 50), Point(160, 70));
        arrow.rotation = turn.rotation;
        arrow.fillPattern = 1;
        arrow.penWidth = 0;
        const DrawingCanvas canvas = DrawnOnCanvas(arrow);
        EXPECT_FALSE(canvas.IsBlank(turn.head.x(), turn.head.y()));
        EXPECT_TRUE(canvas.IsBlank(turn.shaft.x(), turn.shaft.y()));
    }
}

TEST(DrawingPipelineTest, ElementsLeftAndAboveTheOriginTurnAboutTheirOwnCentre)
{
    // Draws in card coordinates, with the shift set on the painter beforehand, so the turn has to
    // work on top of an existing transform.
    const auto drawn = [](const Point& from, const Point& to, const QPointF& shift) {
        CShapeArrowR arrow(from, to);
        arrow.rotation = 60;
        DrawingCanvas canvas;
        QPainter painter(&canvas.image);
        painter.translate(shift);
        arrow.Draw(painter);
        return canvas.image;
    };
    // Both arrows end up on (100, 150)-(160, 170). Turning about anything but the element's own
    // centre would separate them.
    EXPECT_EQ(drawn(Point(-100, -50), Point(-40, -30), QPointF(200, 200)),
              drawn(Point(100, 150), Point(160, 170), QPointF(0, 0)));
}

TEST(DrawingPipelineTest, DrawingLeavesThePainterAsItWasFound)
{
    // The turn and the shadow give Draw reason to change the painter's transform, pen and brush.
    CShapeArrowR arrow(Point(100, 50), Point(160, 70));
    arrow.rotation = 45;
    arrow.shadowOn = 1;
    DrawingCanvas canvas;
    QPainter painter(&canvas.image);
    // Values other than the defaults, so that resetting the painter instead of restoring it would
    // fail too.
    painter.scale(2, 2);
    painter.translate(-50, -50);
    painter.setPen(Qt::green);
    const QTransform before = painter.transform();
    arrow.Draw(painter);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

// The square (100, 100)-(160, 140) with its shadow 10 units right and down, red at alpha 128.
struct ShadowCase
{
    const char* name;
    // Any value but 0 turns the shadow on.
    std::int32_t shadowOn;
    // Only 1 leaves the shape unfilled; with 2 it is still filled.
    std::int32_t noFill;
    std::int32_t penWidth;
    // With 0 nothing is filled, even when noFill is 0.
    std::int32_t fillPattern;
    bool shadowFilled;   // inside the shadow, outside the shape
    bool shadowOutlined; // on the shadow's right edge
    bool shapeFilled;
};

TEST(DrawingPipelineTest, ShadowsFillUnlessUnfilledAndOtherwiseFollowThePen)
{
    const ShadowCase cases[] = {
        {"filled", 1, 0, 1, 1, true, true, true},
        {"any non-zero flag", 2, 0, 0, 1, true, true, true},
        {"off", 0, 0, 1, 1, false, false, true},
        {"unfilled without a pen", 1, 1, 0, 1, false, false, false},
        {"unfilled with a pen", 1, 1, 2, 1, false, true, false},
        {"pattern none with a pen", 1, 0, 2, 0, false, true, false},
        {"no-fill flag neither 0 nor 1", 1, 2, 0, 1, true, true, false},
    };
    const QColor shadowColor(255, 0, 0, 128);
    for (const ShadowCase& shadowCase : cases) {
        SCOPED_TRACE(shadowCase.name);
        CRectangle square(Point(100, 100), Point(160, 140));
        square.shadowOn = shadowCase.shadowOn;
        square.noFill = shadowCase.noFill;
        square.penWidth = shadowCase.penWidth;
        square.fillPattern = shadowCase.fillPattern;
        // Red is in the low byte here. The alpha of 128 expected above comes from the element's
        // default, as none is set.
        square.shadowColor = 0x0000FF;
        square.shadowDx = 10;
        square.shadowDy = 10;
        const DrawingCanvas canvas = DrawnOnCanvas(square);
        // The shadow covers (110, 110)-(170, 150), so (165, 145) is in it but past the shape,
        // (169, 125) is at its right edge, and (105, 105) is in the shape alone.
        EXPECT_EQ(!canvas.IsBlank(165, 145), shadowCase.shadowFilled);
        if (shadowCase.shadowFilled) {
            EXPECT_TRUE(ColorNear(canvas.At(165, 145), shadowColor, 2));
        }
        EXPECT_EQ(!canvas.IsBlank(169, 125), shadowCase.shadowOutlined);
        EXPECT_EQ(!canvas.IsBlank(105, 105), shadowCase.shapeFilled);
    }
}

TEST(DrawingPipelineTest, ShadowUnderAPenOutlineIsAsWideAsThePen)
{
    CRectangle square(Point(100, 100), Point(160, 140));
    square.shadowOn = 1;
    square.noFill = 1;
    square.penWidth = 2;
    square.dashStyle = 1;
    square.shadowDx = 10;
    square.shadowDy = 10;
    const DrawingCanvas canvas = DrawnOnCanvas(square);
    int painted = 0;
    // Row 145 lies below the square, so this run crosses nothing but the shadow's right edge at x
    // = 170.
    for (int x = 165; x < 176; ++x)
        painted += canvas.IsBlank(x, 145) ? 0 : 1;
    EXPECT_EQ(painted, 2);
    // Never dashed: the shadow's bottom edge is painted all along.
    for (int x = 115; x < 165; ++x)
        ASSERT_FALSE(canvas.IsBlank(x, 150)) << x;
}

TEST(DrawingPipelineTest, ShadowOffsetTurnsWithTheElement)
{
    // Turned by 90 degrees about (130, 120), the square covers (110, 90)-(150, 150) and the offset
    // (10, 0) becomes (0, -10). The shadow must show above at y = 85, not below, nor at the right
    // where an unturned offset would put it.
    CRectangle square(Point(100, 100), Point(160, 140));
    square.shadowOn = 1;
    square.shadowDx = 10;
    square.shadowDy = 0;
    square.rotation = 90;
    const DrawingCanvas canvas = DrawnOnCanvas(square);
    EXPECT_FALSE(canvas.IsBlank(130, 85));
    EXPECT_TRUE(canvas.IsBlank(130, 155));
    EXPECT_TRUE(canvas.IsBlank(155, 120));
}

TEST(DrawingPipelineTest, OpacityReplacesTheAlphaOfTheColoursItDrawsWith)
{
    CRectangle square(Point(100, 100), Point(160, 140));
    square.opacity = 128;
    square.penWidth = 0;
    const DrawingCanvas canvas = DrawnOnCanvas(square);
    EXPECT_TRUE(ColorNear(canvas.At(130, 120), QColor(255, 255, 255, 128), 1));
    // Drawing writes the opacity into the element's stored colours: 128 becomes 0x80 in the top
    // byte, and the other bytes stay.
    EXPECT_EQ(square.fillColor, 0x80FFFFFFu);
    EXPECT_EQ(square.patternColor, 0x800000FFu);
    EXPECT_EQ(square.lineColor, 0x80000000u);

    // Replaced, not multiplied, on the next drawing.
    square.opacity = 255;
    // If the alpha were multiplied, it would stay at 128 here.
    EXPECT_TRUE(ColorNear(DrawnOnCanvas(square).At(130, 120), QColor(255, 255, 255, 255), 0));
    EXPECT_EQ(square.fillColor, 0xFFFFFFFFu);
}

// Stored files may hold any value; drawing must neither fail nor hang on them.
TEST(DrawingPipelineTest, ExtremeStoredValuesDrawWithoutHarm)
{
    // Nothing is asserted: the test passes when each drawing returns. The width of the first box,
    // most - least, does not fit in 32 bits, and neither does the negated rotation.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const Rect boxes[] = {{least, least, most, most},
                          {most, most, least, least},
                          {100, 100, 100, 100},
                          {-1000000, 0, 1000000, 200}};
    for (const ElementKind& kind : AllElementKinds()) {
        for (const Rect& box : boxes) {
            for (const std::int32_t pattern : {2, 31, 42}) {
                SCOPED_TRACE(::testing::Message() << kind.className << " " << box.left << " " << pattern);
                std::unique_ptr<CElement> element = kind.make(Point(10, 10), Point(60, 40));
                element->MoveTo(box.left, box.top, box.right, box.bottom);
                element->AddPoint(Point(least, most));
                element->AddPoint(Point(most, least));
                element->fillPattern = pattern;
                // Pattern 2 also brings the largest pen and font; the other two keep moderate
                // ones, so that dashes and brushes are tried with sizes that can be drawn.
                element->penWidth = pattern == 2 ? most : 3;
                element->dashStyle = 4;
                element->rotation = least;
                element->shadowOn = 1;
                element->shadowDx = most;
                element->shadowDy = least;
                element->font.lfHeight = pattern == 2 ? most : 5000;
                element->text = std::string(2000, 'W');
                DrawingCanvas canvas(200, 100);
                QPainter painter(&canvas.image);
                // As far off as the cell of the most extreme layout lies.
                element->DrawInCell(painter, QPointF(1e42, -1e42));
                element->Draw(painter);
            }
        }
    }
}

} // namespace
