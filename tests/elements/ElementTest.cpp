/*
 * Checks how elements behave in memory: the values they start with, how they move, rotate and
 * answer hits, and what a clone takes along. Elements made from two points get the defaults of
 * their class, whereas those created through the registry get the plain base defaults, and the
 * tests hold the two apart. Hit testing rests on the rotated bounds, so the expected numbers of
 * one test follow from the other. The clone tests separate attributes that are copied, attributes
 * that are reset and pixel data that is shared.
 */
#include "ElementSamples.h"
#include "elements/ElementClasses.h"
#include "elements/RotatedBounds.h"
#include "framework/RuntimeClass.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// What the drawing tools' constructor gives each class besides its rectangle.
struct ClassDefaults
{
    std::string className;
    std::uint16_t typeCode;
    ARGB lineColor;
    ARGB fillColor;
    ARGB patternColor;
    std::int32_t fillPattern;
    std::int32_t noFill;
    std::int32_t shadowOn;
    std::int32_t penWidth;
};

// The top byte is the alpha, so all four are opaque.
constexpr ARGB black = 0xFF000000;
constexpr ARGB white = 0xFFFFFFFF;
constexpr ARGB blue = 0xFF0000FF;
constexpr ARGB grey = 0xFF7F7F7F;

// The two picture classes are left out, since they are not built from two points alone. Values
// that are the same for every class, such as opacity 255, are checked in the loop that uses the
// table.
const std::vector<ClassDefaults> drawnClasses = {
    {"CLine", 101, black, white, blue, 1, 0, 0, 1},
    {"CRectangle", 102, black, white, blue, 1, 0, 0, 1},
    {"CCircle", 103, black, white, blue, 1, 0, 0, 1},
    {"CRhombus", 105, black, white, blue, 1, 0, 0, 1},
    {"CRectRound", 107, black, white, blue, 1, 0, 0, 1},
    {"CTriangle", 108, black, white, blue, 1, 0, 0, 1},
    {"CFreehandLine", 114, black, white, 0xFFFF0000, 1, 1, 0, 1},
    {"CText", 115, black, white, blue, 1, 0, 0, 0},
    {"CClosedCurve", 120, grey, white, grey, 32, 0, 1, 1},
    {"CCalloutBL", 201, grey, white, grey, 32, 0, 1, 1},
    {"CCalloutBR", 202, grey, white, grey, 35, 0, 1, 1},
    {"CShapeParallelo", 205, black, white, blue, 1, 0, 0, 1},
    {"CShapeArrowL", 206, grey, white, 0xFFFFFF00, 37, 0, 0, 1},
    {"CShapeStar", 207, 0xFFC0C0C0, white, blue, 35, 0, 0, 1},
    {"CShapeExplosion", 208, grey, white, grey, 32, 0, 1, 1},
    {"CShapeMoon", 209, grey, white, 0xFF8080FF, 36, 0, 0, 1},
    {"CShapeArrowR", 210, grey, white, 0xFFFFFF00, 35, 0, 0, 1},
    {"CShapeSun", 211, 0xFFFF7F00, 0xFFFF7F00, 0xFFFFFF00, 33, 0, 0, 1},
};

// The name must match an entry of AllElementKinds exactly; an unknown one records a failure and
// yields null.
std::unique_ptr<CElement> Make(const std::string& className, const Point& from, const Point& to)
{
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.className == className)
            return kind.make(from, to);
    }
    ADD_FAILURE() << "no such kind " << className;
    return nullptr;
}

} // namespace

TEST(ElementTest, DrawingToolsConstructorNormalisesAndSetsTheClassDefaults)
{
    for (const ClassDefaults& expected : drawnClasses) {
        SCOPED_TRACE(expected.className);
        // The corners are given from bottom right to top left, so the expected rectangle comes out
        // only if the constructor sorts them.
        const auto element = Make(expected.className, Point(200, 150), Point(100, 50));
        EXPECT_EQ(Rect(100, 50, 200, 150), element->rect);
        EXPECT_EQ(expected.typeCode, element->typeCode);
        EXPECT_EQ(expected.lineColor, element->lineColor);
        EXPECT_EQ(expected.fillColor, element->fillColor);
        EXPECT_EQ(expected.patternColor, element->patternColor);
        EXPECT_EQ(expected.fillPattern, element->fillPattern);
        EXPECT_EQ(expected.noFill, element->noFill);
        EXPECT_EQ(expected.shadowOn, element->shadowOn);
        EXPECT_EQ(expected.penWidth, element->penWidth);
        EXPECT_EQ(0, element->dashStyle);
        EXPECT_EQ(0, element->rotation);
        EXPECT_EQ(255, element->opacity);
        EXPECT_EQ(0, element->side);
    }
}

TEST(ElementTest, ClassSpecificConstructionDefaults)
{
    const CText text(Point(0, 0), Point(10, 10));
    EXPECT_EQ(0, text.hAlign);
    EXPECT_EQ(0, text.vAlign);
    // Text starts with a shadow offset of 2, where the base default is 3.
    EXPECT_EQ(2, text.shadowDx);
    EXPECT_EQ(2, text.shadowDy);
    EXPECT_EQ("Arial Narrow", text.font.FaceName());
    EXPECT_EQ(12, text.font.lfHeight);
    EXPECT_EQ(400, text.font.lfWeight);
    EXPECT_EQ(0x20, text.font.lfPitchAndFamily);

    EXPECT_EQ(3, CLine(Point(0, 0), Point(10, 10)).lineDirection);

    const QImage picture = SamplePicture();
    const CBkgImage background(picture, 350, 200);
    // The rectangle comes from the size passed in and not from the picture, which is only 3 by 2
    // pixels.
    EXPECT_EQ(Rect(0, 0, 350, 200), background.rect);
    EXPECT_EQ(ElementType::BkgImage, background.typeCode);
    EXPECT_EQ(0, background.penWidth);
}

// Objects created by name are the ones a load fills, so they start without the values of the
// drawing constructor: a CClosedCurve has its shadow off and a pen width of 0 here, against on and
// 1 when drawn.
TEST(ElementTest, EveryClassIsRegisteredAndCreatedWithTheBaseDefaults)
{
    ClassRegistry registry;
    RegisterElementClasses(registry);
    const char* names[] = {"CBkgImage",  "CCalloutBL",      "CCalloutBR",   "CCircle",      "CClosedCurve",
                           "CElement",   "CFreehandLine",   "CKvImage",     "CLine",        "CRectangle",
                           "CRectRound", "CRhombus",        "CShapeArrowL", "CShapeArrowR", "CShapeExplosion",
                           "CShapeMoon", "CShapeParallelo", "CShapeStar",   "CShapeSun",    "CText",
                           "CTriangle"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const CRuntimeClass* runtimeClass = registry.Find(name);
        // Ends the test on a missing class, as the pointer is used right below.
        ASSERT_NE(nullptr, runtimeClass);
        EXPECT_EQ(0, runtimeClass->Schema());
        const auto object = runtimeClass->CreateObject();
        const auto* element = dynamic_cast<const CElement*>(object.get());
        ASSERT_NE(nullptr, element);
        EXPECT_EQ(name, element->GetRuntimeClass()->ClassName());
        EXPECT_EQ(ElementType::Base, element->typeCode);
        EXPECT_EQ(Rect(), element->rect);
        EXPECT_EQ(0, element->penWidth);
        EXPECT_EQ(0, element->shadowOn);
        EXPECT_EQ(3, element->shadowDx);
    }
    // The font is the exception: even a CText made without points has its face name.
    EXPECT_EQ("Arial Narrow", CText().font.FaceName());
}

// Unlike the constructor, neither call sorts the edges, so a rectangle may end up with left
// greater than right. Callers that need sorted edges must order them first.
TEST(ElementTest, MoveAndResizeStoreTheEdgesAsGiven)
{
    CRectangle rectangle(Point(0, 0), Point(10, 10));
    rectangle.MoveTo(200, 150, 100, 50);
    EXPECT_EQ(Rect(200, 150, 100, 50), rectangle.GetRect());
    rectangle.ResizeTo(5, 6, 1, 2);
    EXPECT_EQ(Rect(5, 6, 1, 2), rectangle.GetRect());
}

// The box is turned about its centre and its edges are cut to whole numbers. For the first case
// the centre is (150, 125) and both half extents are (50 + 25) * 0.7071 = 53.03, so the edges
// 96.97, 71.97, 203.03 and 178.03 become 96, 71, 203 and 178. At 90 degrees the exact left edge is
// 125, but the expected 124 is what a result a hair below it gives when cut. Full turns must
// return the rectangle unchanged, without losing that unit.
TEST(ElementTest, RotatedBounds)
{
    // With edges near the highest value, left + right no longer fits 32 bits, so the centre must
    // be worked out in a wider type. The full-range box turned by 45 degrees reaches beyond the
    // range, and its edges are held at the limits.
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const struct
    {
        Rect rect;
        std::int32_t angle;
        Rect expected;
    } cases[] = {
        {{100, 100, 200, 150}, 45, {96, 71, 203, 178}},
        {{100, 100, 200, 150}, 90, {124, 74, 175, 175}},
        {{100, 100, 200, 150}, 360, {100, 100, 200, 150}},
        {{100, 100, 200, 150}, -720, {100, 100, 200, 150}},
        {{100, 100, 200, 150}, 0, {100, 100, 200, 150}},
        // Negative coordinates truncate toward zero.
        {{-200, -150, -100, -100}, 90, {-175, -175, -124, -74}},
        // Edges at the ends of the range neither wrap the centre nor the result.
        {{lowest, lowest, highest, highest}, 45, {lowest, lowest, highest, highest}},
        {{highest - 10, 0, highest, 10}, 90, {highest - 10, 0, highest, 10}},
    };
    for (const auto& [rect, angle, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << rect.left << "," << rect.top << " at " << angle);
        EXPECT_EQ(expected, GetRotatedBounds(rect.left, rect.top, rect.right, rect.bottom, angle));
    }
}

// The left and top limits count as hits, the right and bottom ones do not. Unrotated, 100 to 200
// widens to 97 up to but not including 203; turned by 45 degrees, 96 to 203 widens to 93 up to but
// not including 206.
TEST(ElementTest, HitTestUsesTheRotatedBoxWidenedByThreeUnits)
{
    const struct
    {
        std::int32_t rotation;
        Point point;
        bool hit;
    } cases[] = {
        {0, {97, 97}, true},
        {0, {202, 152}, true},
        {0, {203, 100}, false},
        {0, {100, 153}, false},
        {0, {96, 120}, false},
        // Turned by 45 degrees the box reaches from 96 to 203 across.
        {45, {94, 125}, true},
        {45, {205, 125}, true},
        {45, {206, 125}, false},
    };
    // One rectangle serves all cases, so HitTest must follow a rotation that is assigned directly
    // to the field.
    CRectangle rectangle(Point(100, 100), Point(200, 150));
    for (const auto& [rotation, point, hit] : cases) {
        SCOPED_TRACE(::testing::Message() << point.x << "," << point.y << " at " << rotation);
        rectangle.rotation = rotation;
        EXPECT_EQ(hit, rectangle.HitTest(point));
    }

    // Adding three units to this right edge would pass the largest 32-bit value; if it wrapped to
    // a negative number, the point inside would be missed.
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    CRectangle edge(Point(highest - 5, highest - 5), Point(highest, highest));
    EXPECT_TRUE(edge.HitTest(Point(highest - 1, highest - 1)));
}

TEST(ElementTest, CloneCopiesTheAttributesOfEveryClass)
{
    int seed = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        SCOPED_TRACE(kind.className);
        auto source = kind.make(Point(10, 20), Point(110, 70));
        SetDistinctStoredFields(*source, ++seed);
        // Set to values other than 0 so that the reset shows: a clone of a locked element is
        // unlocked and its docShadowLength is 0, while docShadowColor is carried over.
        source->locked = 1;
        source->docShadowLength = 6;
        source->docShadowColor = 0xFFC8C8C8;
        const std::uint16_t typeCode = source->typeCode;

        const auto clone = source->Clone();
        ExpectSameStoredFields(*source, *clone);
        EXPECT_EQ(typeCode, clone->typeCode);
        EXPECT_EQ(0xFFC8C8C8, clone->docShadowColor);
        EXPECT_EQ(0, clone->locked);
        EXPECT_EQ(0, clone->docShadowLength);
        // Text attributes travel with every class, although only the text element stores them.
        EXPECT_EQ(source->text, clone->text);
        EXPECT_EQ(source->textColor, clone->textColor);
    }
}

TEST(ElementTest, ClonesOwnTheirFontAndPointsButShareTheirPixels)
{
    CText text(Point(0, 0), Point(10, 10));
    text.font.SetFaceName("Liberation Sans");
    auto textClone = text.Clone();
    // Changing the source after cloning shows that the clone has a font of its own, still at the
    // default height of 12.
    text.font.lfHeight = 30;
    EXPECT_EQ("Liberation Sans", textClone->font.FaceName());
    EXPECT_EQ(12, textClone->font.lfHeight);

    CClosedCurve curve(Point(0, 0), Point(10, 10));
    curve.AddPoint(Point(1, 2));
    curve.AddPoint(Point(5, 8));
    auto curveClone = curve.Clone();
    // Here the clone is changed instead, and the points of the source must stay where they were.
    curveClone->MoveTo(20, 20, 30, 30);
    EXPECT_EQ((std::vector<FloatPoint>{{1, 2}, {5, 8}}), curve.Points());

    CKvImage picture;
    picture.SetPicture(SamplePicture());
    const auto shared = picture.Clone();
    const auto copied = picture.CloneWithPixels();
    // Equal addresses mean one shared pixel buffer. The check needs constBits, as calling bits on
    // a shared QImage would detach it and make a copy. CloneWithPixels is the way to get a
    // separate buffer with the same content.
    EXPECT_EQ(picture.picture->constBits(), dynamic_cast<const CKvImage&>(*shared).picture->constBits());
    EXPECT_NE(picture.picture->constBits(), copied->picture->constBits());
    EXPECT_EQ(*picture.picture, *copied->picture);
    EXPECT_EQ(3, copied->picWidth);
    EXPECT_EQ(2, copied->picHeight);
    EXPECT_TRUE(copied->hasTransparency);

    const CBkgImage background(SamplePicture(), 350, 200);
    EXPECT_EQ(background.picture->constBits(),
              dynamic_cast<const CBkgImage&>(*background.Clone()).picture->constBits());
}

// The base class does not copy its attributes, so an element class that relies on its Clone would
// lose them.
TEST(ElementTest, PlainElementClonesToADefaultElement)
{
    CElement plain;
    plain.rect = Rect(1, 2, 3, 4);
    plain.penWidth = 7;
    const auto clone = plain.Clone();
    EXPECT_EQ("CElement", clone->GetRuntimeClass()->ClassName());
    EXPECT_EQ(Rect(), clone->rect);
    EXPECT_EQ(0, clone->penWidth);
    EXPECT_TRUE(plain.HitTest(Point(2, 3)));
}

TEST(ElementTest, StarTurnsNinetyDegreesFurtherWithoutOverflow)
{
    CShapeStar star(Point(0, 0), Point(100, 40));
    EXPECT_EQ(90.0, star.DrawingRotation());
    star.rotation = std::numeric_limits<std::int32_t>::max();
    // 2147483647 + 90 does not fit a 32-bit integer, so the sum has to be formed in double, which
    // holds it exactly.
    EXPECT_EQ(2147483737.0, star.DrawingRotation());
}
