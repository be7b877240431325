/*
 * Pins down the edge outlines and the picture cutting of CCommonLib by exact results. A table of
 * polygons checks the three outline builders that need no randomness, and fixed seeds make the
 * torn outlines repeatable. The remaining tests run ApplyEdgeEffect on small pictures and probe
 * single pixels for back colour, shadow or untouched picture. Colours go in as COLORREF, with red
 * in the low byte, but are read back as QRgb, with red in the third byte.
 */
#include "elements/CommonLib.h"

#include "elements/ImageEffectId.h"
#include "framework/ClassicRandom.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Outlines = std::vector<QPolygon>;
using OutlineBuilder = std::function<Outlines(int width, int height, int depth, int sides)>;

// One call of an outline builder with the polygons it must return, one for each side that gets
// cut, in the order left, top, right, bottom.
struct OutlineCase
{
    const char* name;
    OutlineBuilder build;
    int width;
    int height;
    int depth;
    // Side flags joined with |.
    int sides;
    Outlines expected;
};

// Wrapping the static functions in one std::function type lets a single table hold all three.
// TornEdge also needs a generator, so it has tests of its own.
const OutlineBuilder sharktooth = CCommonLib::SharktoothEdge;
const OutlineBuilder saw = CCommonLib::SawEdge;
const OutlineBuilder wave = CCommonLib::WaveEdge;

// For height 100 and depth 15. The steps down are 17, 17, 17, 16, 16 and 17, which add up to 100,
// and the last point returns to the outer edge to close the shape.
const QPolygon sharktoothLeft{{0, 0},   {15, 0}, {0, 17},   {15, 34}, {0, 51},
                              {15, 67}, {0, 83}, {15, 100}, {0, 100}};
// Runs from 15 to 85, because the cut left and right sides of a picture 100 wide already take 15
// each.
const QPolygon sharktoothTopBetween{{15, 0}, {33, 15}, {50, 0}, {67, 15}, {85, 0}};
// Mirrors sharktoothLeft for a width of 100: each x is 100 minus the x there, so it fits no other
// width.
const QPolygon sharktoothRight{{100, 0}, {85, 0},   {100, 17}, {85, 34},  {100, 51},
                               {85, 67}, {100, 83}, {85, 100}, {100, 100}};
// Seven teeth of height 15 or 14. Each slopes inwards going up, then returns level to the edge, so
// the points after the first come in pairs with the same y.
const QPolygon sawLeft{{0, 100}, {15, 85}, {0, 85}, {15, 71}, {0, 71}, {15, 57}, {0, 57}, {15, 43},
                       {0, 43},  {15, 29}, {0, 29}, {15, 15}, {0, 15}, {15, 0},  {0, 0}};

// In the wave case the left side reaches 5 and 7 while the right reaches 14 and 12. Mirroring the
// left would give 15 and 13, so the right has to be computed and truncated separately.
const OutlineCase outlineCases[] = {
    {"sharktooth left: three steps of 17, then 16", sharktooth, 60, 100, 15, SideLeft, {sharktoothLeft}},
    {"sharktooth top starts and ends a depth in beside cut sides",
     sharktooth,
     100,
     100,
     15,
     SideLeft | SideTop | SideRight,
     {sharktoothLeft, sharktoothTopBetween, sharktoothRight}},
    {"sharktooth bottom over the whole width",
     sharktooth,
     100,
     40,
     15,
     SideBottom,
     {{{0, 40}, {17, 25}, {34, 40}, {51, 25}, {67, 40}, {83, 25}, {100, 40}}}},
    {"sharktooth skips a side too short for its teeth",
     sharktooth,
     25,
     20,
     15,
     SideLeft | SideTop | SideRight,
     {}},
    {"saw left climbs from the bottom", saw, 60, 100, 15, SideLeft, {sawLeft}},
    {"saw top starts a depth in beside the left side",
     saw,
     60,
     100,
     15,
     SideLeft | SideTop,
     {sawLeft, {{15, 0}, {30, 15}, {30, 0}, {45, 15}, {45, 0}, {60, 15}, {60, 0}}}},
    {"saw of depth 1 has no teeth", saw, 60, 100, 1, 15, {}},
    {"wave left and right, each truncated on its own",
     wave,
     20,
     10,
     4,
     SideLeft | SideRight,
     {{{0, 0}, {5, 0}, {7, 4}, {7, 6}, {7, 8}, {7, 10}, {0, 10}},
      {{20, 0}, {14, 0}, {12, 4}, {12, 6}, {12, 8}, {12, 10}, {20, 10}}}},
};

// The fixed seed gives the same noise on each run, and noise makes a moved or altered pixel show
// up. Alpha is forced to 255.
QImage RandomPicture(int width, int height)
{
    QRandomGenerator random(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QImage Uniform(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// White and this grey have equal channels, so they read the same in either byte order.
constexpr COLORREF white = 0xFFFFFF;
constexpr COLORREF shadowGrey = 0x6F6F6F;
const QRgb red = qRgb(255, 0, 0);

} // namespace

TEST(CommonLib, BuildsTheOutlines)
{
    // Whole vectors are compared, so the order of polygons and points counts, and an empty
    // expectation means no outline at all.
    for (const OutlineCase& c : outlineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build(c.width, c.height, c.depth, c.sides), c.expected);
    }
}

TEST(CommonLib, TearsFromTheRandomSequence)
{
    // The generator from seed 1 gives 41, 18467, 6334, 26500, 19169: depths 1, 3, 2, 0, 1. Points
    // closer than 2 rows to the last one kept collapse onto it, then the ends are pinned.
    ClassicRandom random(1);
    // The depths are the remainders by 4, such as 18467 % 4 = 3. Row 1 is too close to row 0 and
    // is dropped, while row 2 is kept with depth 2 as {2, 2}.
    const Outlines torn = CCommonLib::TornEdge(30, 5, 4, SideLeft, random);
    EXPECT_EQ(torn, Outlines({{{0, 0}, {1, 0}, {2, 2}, {2, 5}, {0, 5}}}));

    // Both calls draw from one generator that moves on between them, so equal arguments must still
    // give different outlines.
    EXPECT_NE(CCommonLib::TornEdge(30, 40, 15, SideTop, random),
              CCommonLib::TornEdge(30, 40, 15, SideTop, random));
    EXPECT_TRUE(CCommonLib::TornEdge(30, 2, 15, SideLeft | SideRight, random).empty());
}

TEST(CommonLib, TornOutlinesStayWithinTheirDepth)
{
    ClassicRandom random(99);
    const Outlines torn =
        CCommonLib::TornEdge(80, 60, 12, SideLeft | SideTop | SideRight | SideBottom, random);
    // Must stop the test on failure, since torn[0] and torn[3] are read below.
    ASSERT_EQ(torn.size(), 4u);
    const QPolygon& left = torn[0];
    ASSERT_EQ(left.size(), 60);
    EXPECT_EQ(left.first(), QPoint(0, 0));
    EXPECT_EQ(left.last(), QPoint(0, 60));
    for (const QPoint& point : left)
        EXPECT_TRUE(point.x() >= 0 && point.x() < 12) << point.x();
    for (const QPoint& point : torn[3])
        EXPECT_TRUE(point.y() > 60 - 12 && point.y() <= 60) << point.y();
}

TEST(CommonLib, CutsToExactlyTheBackColourWithoutShadow)
{
    const QImage original = RandomPicture(60, 100);
    // The COLORREF 0x123456 passed below, taken apart: red 0x56, green 0x34, blue 0x12.
    const QRgb back = qRgb(0x56, 0x34, 0x12);
    for (int effect : {EFFECT_TORN_EDGES, EFFECT_SAW_EDGES, EFFECT_SHARKTOOTH_EDGES, EFFECT_WAVE_EDGES}) {
        SCOPED_TRACE(effect);
        QImage picture = original;
        ClassicRandom random;
        CCommonLib::ApplyEdgeEffect(picture, effect, 8, SideLeft | SideTop | SideRight | SideBottom, 0x123456,
                                    false, shadowGrey, 5, 5, 2, random);
        ASSERT_EQ(picture.size(), original.size());
        int cut = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 60; ++x) {
                // A pixel is either exactly the back colour or exactly the original; a blended
                // edge would fail here.
                if (picture.pixel(x, y) == back)
                    ++cut;
                else
                    ASSERT_EQ(picture.pixel(x, y), original.pixel(x, y)) << x << "," << y;
            }
        }
        // Without this, an effect that cuts nothing would pass.
        EXPECT_GT(cut, 0);
        EXPECT_EQ(picture.pixel(30, 50), original.pixel(30, 50));
    }
}

TEST(CommonLib, FillsPixelsOnSlopingEdgesLikeTheWindowSystem)
{
    const QRgb back = qRgb(0, 0, 0);
    QImage sharktooth = Uniform(60, 100, red);
    ClassicRandom random;
    CCommonLib::ApplyEdgeEffect(sharktooth, EFFECT_SHARKTOOTH_EDGES, 15, SideLeft, 0, false, shadowGrey, 5, 5,
                                2, random);
    // At row 34 the outline reaches its full 15, so column 14 is cut and 15 is not. Near row 17 it
    // comes back to the edge, so column 7 stays.
    EXPECT_EQ(sharktooth.pixel(1, 1), back);
    EXPECT_EQ(sharktooth.pixel(7, 17), red);
    EXPECT_EQ(sharktooth.pixel(14, 34), back);
    EXPECT_EQ(sharktooth.pixel(15, 34), red);

    // Saw teeth at 45 degrees run through pixel centres: a centre on the edge is filled where the
    // polygon lies to its right, not where it lies to its left.
    QImage saw = Uniform(60, 100, red);
    CCommonLib::ApplyEdgeEffect(saw, EFFECT_SAW_EDGES, 15, SideLeft | SideRight, 0, false, shadowGrey, 5, 5,
                                2, random);
    // The centre of row 90 is at 90.5, where the left tooth ends at x = 100 - 90.5 = 9.5, the very
    // centre of column 9. On the right, row 5 has its edge at 60 - 5.5 = 54.5, the centre of
    // column 54.
    EXPECT_EQ(saw.pixel(8, 90), back);
    EXPECT_EQ(saw.pixel(9, 90), red);
    EXPECT_EQ(saw.pixel(54, 5), back);
    EXPECT_EQ(saw.pixel(53, 5), red);
}

TEST(CommonLib, CastsTheShadowToTheLowerRight)
{
    ClassicRandom random;
    QImage sharp = Uniform(60, 100, red);
    CCommonLib::ApplyEdgeEffect(sharp, EFFECT_SHARKTOOTH_EDGES, 15, SideRight, white, true, shadowGrey, 5, 5,
                                0, random);
    // The picture grows by the size of the offset plus 6, here 5 + 6 = 11 both ways. With the
    // offset of -4 further down, the height grows by 10.
    ASSERT_EQ(sharp.size(), QSize(71, 111));
    EXPECT_EQ(sharp.pixel(10, 10), red);
    EXPECT_EQ(sharp.pixel(50, 36), qRgb(0x6F, 0x6F, 0x6F));  // cut away, behind it the shadow
    EXPECT_EQ(sharp.pixel(59, 1), qRgb(255, 255, 255));      // cut away, above the shadow
    EXPECT_EQ(sharp.pixel(30, 103), qRgb(0x6F, 0x6F, 0x6F)); // below the picture
    EXPECT_EQ(sharp.pixel(2, 103), qRgb(255, 255, 255));

    QImage soft = Uniform(60, 100, red);
    CCommonLib::ApplyEdgeEffect(soft, EFFECT_SHARKTOOTH_EDGES, 15, SideRight, white, true, shadowGrey, 5, 5,
                                2, random);
    EXPECT_EQ(soft.pixel(10, 10), red);
    // Row 103 lies near the shadow's lower end, so softening must leave it strictly between the
    // grey and white.
    EXPECT_GT(qRed(soft.pixel(30, 103)), 0x6F);
    EXPECT_LT(qRed(soft.pixel(30, 103)), 0xFF);

    // Negative offsets move the picture instead, so the shadow shows at its upper left.
    QImage upperLeft = Uniform(60, 100, red);
    CCommonLib::ApplyEdgeEffect(upperLeft, EFFECT_SHARKTOOTH_EDGES, 15, SideRight, white, true, shadowGrey,
                                -5, -4, 0, random);
    ASSERT_EQ(upperLeft.size(), QSize(71, 110));
    EXPECT_EQ(upperLeft.pixel(5, 4), red);
    EXPECT_EQ(upperLeft.pixel(1, 50), qRgb(255, 255, 255));
    EXPECT_EQ(upperLeft.pixel(3, 50), qRgb(0x6F, 0x6F, 0x6F));
    EXPECT_EQ(upperLeft.pixel(4, 50), qRgb(0x6F, 0x6F, 0x6F));
    EXPECT_EQ(upperLeft.pixel(5, 50), red);
}

TEST(CommonLib, LeavesThePictureWhenTheOutlineCannotFit)
{
    const QImage original = RandomPicture(20, 30);
    // The last two are too deep for a width of 20: 15 + 5 is not below 20, the condition that
    // SurvivesDegenerateSizes spells out.
    for (int size : {0, -3, 15, 40}) {
        SCOPED_TRACE(size);
        QImage picture = original;
        ClassicRandom random;
        CCommonLib::ApplyEdgeEffect(picture, EFFECT_SAW_EDGES, size, 15, white, true, shadowGrey, 5, 5, 2,
                                    random);
        // Image equality includes the size, so no room for a shadow may be added either.
        EXPECT_EQ(picture, original);
    }
    QImage none;
    ClassicRandom random;
    CCommonLib::ApplyEdgeEffect(none, EFFECT_SAW_EDGES, 5, 15, white, true, shadowGrey, 5, 5, 2, random);
    EXPECT_TRUE(none.isNull());
}

TEST(CommonLib, TakesPicturesWithAlpha)
{
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(red);
    ClassicRandom random;
    CCommonLib::ApplyEdgeEffect(picture, EFFECT_WAVE_EDGES, 4, SideTop, 0x00FF00, false, shadowGrey, 5, 5, 2,
                                random);
    // qRgb carries alpha 255, so the cut must be opaque as well as green.
    EXPECT_EQ(picture.pixel(30, 0), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(30, 30), red);
}

TEST(CommonLib, SurvivesDegenerateSizes)
{
    const QSize sizes[] = {{1, 1}, {100, 10}, {2, 500}, {7, 3}, {10, 1}, {20, 7}, {13, 500}, {57, 2}};
    for (const QSize& size : sizes) {
        const QImage original = RandomPicture(size.width(), size.height());
        for (int effect : {EFFECT_TORN_EDGES, EFFECT_SAW_EDGES, EFFECT_SHARKTOOTH_EDGES, EFFECT_WAVE_EDGES}) {
            for (int depth : {1, 2, 15, 50}) {
                for (int sides = 1; sides <= 15; ++sides) {
                    for (bool shadow : {false, true}) {
                        QImage picture = original;
                        ClassicRandom random;
                        CCommonLib::ApplyEdgeEffect(picture, effect, depth, sides, white, shadow, shadowGrey,
                                                    5, 5, 2, random);
                        // Only the width decides. A 100x10 picture with depth 50 still grows, as
                        // 55 < 100, while a 20x7 one with depth 15 keeps its size.
                        const bool cut = shadow && depth + 5 < size.width();
                        ASSERT_EQ(picture.size(), cut ? size + QSize(11, 11) : size)
                            << size.width() << "x" << size.height() << " effect " << effect << " depth "
                            << depth << " sides " << sides;
                    }
                }
            }
        }
    }
}
