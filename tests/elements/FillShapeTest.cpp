/*
 * Draws shapes through FillShape onto canvas images and checks the colours of chosen pixels,
 * usually with white as the fill colour and blue as the pattern colour, so that the share of each
 * can be read from the red channel. Many tests draw through Filled; those that need a transform, a
 * clip, polygon corners or a PDF page set up their own painter. Gradients are compared with a
 * straight blend worked out by Between, hatches with their own repetition, and fills that must
 * paint nothing with an untouched canvas. The last two tests compare drawings with each other.
 */
#include "elements/FillShape.h"

#include "tests/elements/DrawingCanvas.h"
#include "tests/support/PdfTools.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr ARGB white = 0xFFFFFFFF;
constexpr ARGB blue = 0xFF0000FF;
constexpr ARGB red = 0xFFFF0000;
const QColor whiteColor = ArgbToQColor(white);
const QColor blueColor = ArgbToQColor(blue);
const QColor redColor = ArgbToQColor(red);

// Covers pixel columns 10 to 209 and rows 10 to 59, so (209, 59) is the last pixel painted and
// (211, 35) lies clear of the right edge.
const QRectF strip(10, 10, 200, 50);

// A test of FillKind::Path has to pass the last argument, and one of FillKind::Polygon has to call
// FillShape itself, because no corners are handed on from here.
DrawingCanvas Filled(std::int32_t pattern, std::int32_t kind = FillKind::Rectangle,
                     const QRectF& rect = strip, ARGB fill = white, ARGB second = blue,
                     const QPainterPath* path = nullptr)
{
    DrawingCanvas canvas;
    QPainter painter(&canvas.image);
    FillShape(painter, rect, pattern, fill, second, kind, {}, path);
    return canvas;
}

TEST(FillShapeTest, VerticalPatternsTwentyEightAndThirtyAreTheSame)
{
    EXPECT_EQ(Filled(28).image, Filled(30).image);
}

TEST(FillShapeTest, OneAndValuesOutsideTheTableFillSolidWithTheFillColour)
{
    // 43 is the first number past the last pattern, 42. Red is the fill colour and blue the
    // pattern colour here, so red with no tolerance shows which of the two a solid fill takes.
    for (const std::int32_t pattern : {1, 43, 100, -5}) {
        SCOPED_TRACE(pattern);
        const DrawingCanvas canvas = Filled(pattern, FillKind::Rectangle, strip, red, blue);
        EXPECT_TRUE(ColorNear(canvas.At(11, 11), redColor, 0));
        EXPECT_TRUE(ColorNear(canvas.At(110, 35), redColor, 0));
        EXPECT_TRUE(ColorNear(canvas.At(209, 59), redColor, 0));
        EXPECT_TRUE(canvas.IsBlank(211, 35));
    }
}

TEST(FillShapeTest, PatternNoneFillsNothing)
{
    EXPECT_EQ(Filled(FillPattern::None).image, DrawingCanvas().image);
}

TEST(FillShapeTest, SmallCheckerBoardDrawsTwoPixelSquaresOfThePatternColourOnTheFillColour)
{
    const DrawingCanvas canvas = Filled(2);
    for (int y = 12; y < 58; ++y) {
        for (int x = 12; x < 208; ++x) {
            // A pixel has the pattern colour when its column and row fall in the same half of
            // their four-pixel period: (12, 12) and (14, 14) are blue, (14, 12) is white.
            const bool patternPixel = (x % 4 < 2) == (y % 4 < 2);
            ASSERT_EQ(canvas.At(x, y), patternPixel ? blueColor : whiteColor) << x << ", " << y;
        }
    }
}

// Hatches repeat every 8 device pixels and use both colours, however the shape is scaled or
// turned; a brush origin moved by the caller does not shift them either.
TEST(FillShapeTest, HatchesRepeatAnEightPixelTileAlignedToTheDevice)
{
    // Qt applies the last call first: the 150-unit square is doubled to 300 pixels, turned by 30
    // degrees about its corner and moved to (110, 10). There it covers the whole window sampled
    // below.
    const QTransform scaledAndTurned = QTransform().translate(110, 10).rotate(30).scale(2, 2);
    for (std::int32_t pattern = 2; pattern <= 24; ++pattern) {
        SCOPED_TRACE(pattern);
        DrawingCanvas plain;
        DrawingCanvas transformed;
        {
            QPainter painter(&plain.image);
            FillShape(painter, QRectF(0, 0, 400, 300), pattern, white, blue, FillKind::Rectangle);
        }
        {
            QPainter painter(&transformed.image);
            painter.setTransform(scaledAndTurned);
            // Neither 3 nor 5 is a multiple of the tile size, so an origin that leaked into the
            // hatch would break the comparison with the plain drawing.
            painter.setBrushOrigin(3, 5);
            FillShape(painter, QRectF(0, 0, 150, 150), pattern, white, blue, FillKind::Rectangle);
        }
        std::set<QRgb> colours;
        for (int y = 100; y < 140; ++y) {
            for (int x = 120; x < 160; ++x) {
                ASSERT_EQ(plain.At(x, y), plain.At(x + 8, y)) << x << ", " << y;
                ASSERT_EQ(plain.At(x, y), plain.At(x, y + 8)) << x << ", " << y;
                ASSERT_EQ(transformed.At(x, y), plain.At(x, y)) << x << ", " << y;
                colours.insert(plain.At(x, y).rgba());
            }
        }
        // Comparing the whole set catches a blended third colour, such as smoothing would leave,
        // as well as a hatch that lost one of its two colours.
        EXPECT_EQ(colours, (std::set<QRgb>{blueColor.rgba(), whiteColor.rgba()}));
    }
}

struct GradientSample
{
    std::int32_t pattern;
    QPoint point;
    double patternShare; // 0 the fill colour, 1 the pattern colour
};

QColor Between(const QColor& fill, const QColor& second, double share)
{
    // Adding 0.5 before the cut to int rounds to the nearest level. White to blue at share 0.5
    // gives red 255 - 127.5 + 0.5 = 128 and leaves blue at 255.
    const auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(fill.red(), second.red()), channel(fill.green(), second.green()),
                  channel(fill.blue(), second.blue()));
}

// The strip runs from (10, 10) to (210, 60); corners are sampled one pixel inside.
TEST(FillShapeTest, LinearGradientsRunBetweenTheEdgesAndCornersOfTheirGroup)
{
    // For pattern 31 the two side corners must both be at 0.5 although the strip is 200 by 50, so
    // lines of equal colour run parallel to the other diagonal. Shading square to the diagonal
    // would put (210, 10) at 200 x 200 / (200 x 200 + 50 x 50) = 0.94 instead.
    const GradientSample samples[] = {
        {25, {11, 35}, 1.0},  {25, {209, 35}, 0.0}, {25, {110, 35}, 0.5}, {27, {11, 35}, 0.0},
        {27, {209, 35}, 1.0}, {28, {110, 11}, 1.0}, {28, {110, 59}, 0.0}, {30, {110, 11}, 1.0},
        {26, {11, 35}, 1.0},  {26, {209, 35}, 1.0}, {26, {110, 35}, 0.0}, {29, {110, 11}, 1.0},
        {29, {110, 59}, 1.0}, {29, {110, 35}, 0.0}, {31, {11, 11}, 1.0},  {31, {209, 59}, 0.0},
        {31, {209, 11}, 0.5}, {31, {11, 59}, 0.5},  {33, {11, 11}, 0.0},  {33, {209, 59}, 1.0},
        {34, {209, 11}, 1.0}, {34, {11, 59}, 0.0},  {34, {11, 11}, 0.5},  {34, {209, 59}, 0.5},
        {36, {209, 11}, 0.0}, {32, {11, 11}, 1.0},  {32, {209, 59}, 1.0}, {32, {209, 11}, 0.0},
        {35, {209, 11}, 1.0}, {35, {11, 11}, 0.0},
    };
    for (const GradientSample& sample : samples) {
        SCOPED_TRACE(::testing::Message()
                     << sample.pattern << " at " << sample.point.x() << ", " << sample.point.y());
        const DrawingCanvas canvas = Filled(sample.pattern);
        EXPECT_TRUE(ColorNear(canvas.At(sample.point.x(), sample.point.y()),
                              Between(whiteColor, blueColor, sample.patternShare), 10));
    }
}

// Beyond the rectangle the gradient starts over, which shows where a shape reaches outside it.
TEST(FillShapeTest, LinearGradientsRepeatBeyondTheirRectangle)
{
    QPainterPath wide;
    wide.addRect(QRectF(10, 10, 300, 50));
    // The path reaches 100 pixels past the rectangle's right edge at 210. Pixel 212 is back at the
    // blue start of pattern 25, where a gradient that held its last colour would be white; pixel
    // 308 is 98.5 of 200 into the second run, about half.
    const DrawingCanvas canvas = Filled(25, FillKind::Path, strip, white, blue, &wide);
    EXPECT_TRUE(ColorNear(canvas.At(212, 35), blueColor, 10));
    EXPECT_TRUE(ColorNear(canvas.At(310 - 2, 35), Between(whiteColor, blueColor, 0.5), 12));
}

TEST(FillShapeTest, PathGradientsShadeFromTheCentrePointToTheirPath)
{
    const QRectF square(10, 10, 100, 100);
    // Patterns 38 to 41 put the centre point in a corner, clockwise from the top left. For 42, the
    // centre of pixel (35, 60) is 25.5 of the 50 pixels from the left edge to the middle, hence a
    // share of 0.5.
    const GradientSample samples[] = {
        {37, {60, 60}, 1.0},   {37, {11, 60}, 0.0},  {42, {60, 60}, 1.0},   {42, {11, 11}, 0.0},
        {42, {109, 109}, 0.0}, {42, {35, 60}, 0.5},  {38, {11, 11}, 1.0},   {38, {109, 109}, 0.0},
        {39, {109, 11}, 1.0},  {39, {11, 109}, 0.0}, {40, {109, 109}, 1.0}, {40, {11, 11}, 0.0},
        {41, {11, 109}, 1.0},  {41, {109, 11}, 0.0},
    };
    for (const GradientSample& sample : samples) {
        SCOPED_TRACE(::testing::Message()
                     << sample.pattern << " at " << sample.point.x() << ", " << sample.point.y());
        const DrawingCanvas canvas = Filled(sample.pattern, FillKind::Rectangle, square);
        EXPECT_TRUE(ColorNear(canvas.At(sample.point.x(), sample.point.y()),
                              Between(whiteColor, blueColor, sample.patternShare), 12));
    }
}

TEST(FillShapeTest, EllipsePathGradientLeavesTheCornersOfItsRectangleUnpainted)
{
    // The kind asks for a rectangle, but pattern 37 itself ends at the inscribed ellipse. That has
    // radius 50 about (60, 60), while the centre of pixel (12, 12) is 47.5 away on each axis,
    // about 67 in all.
    const DrawingCanvas canvas = Filled(37, FillKind::Rectangle, QRectF(10, 10, 100, 100));
    for (const QPoint corner : {QPoint(12, 12), QPoint(107, 12), QPoint(107, 107), QPoint(12, 107)})
        EXPECT_TRUE(canvas.IsBlank(corner.x(), corner.y())) << corner.x() << ", " << corner.y();
}

TEST(FillShapeTest, PathGradientsPaintNothingOutsideTheirRectangle)
{
    QPainterPath larger;
    larger.addRect(QRectF(0, 0, 300, 200));
    const DrawingCanvas canvas = Filled(42, FillKind::Path, QRectF(50, 50, 100, 60), white, blue, &larger);
    EXPECT_TRUE(canvas.IsBlank(20, 20));
    EXPECT_TRUE(canvas.IsBlank(200, 80));
    EXPECT_FALSE(canvas.IsBlank(100, 80));
}

TEST(FillShapeTest, GradientsOverAnEmptyRectangleFillNothing)
{
    QPainterPath star;
    // The path has an area of its own, so it is the zero height of the gradient rectangle that
    // must leave the canvas untouched.
    star.addRect(QRectF(10, 10, 100, 40));
    for (const std::int32_t pattern : {25, 26, 31, 37, 42}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(Filled(pattern, FillKind::Path, QRectF(10, 30, 100, 0), white, blue, &star).image,
                  DrawingCanvas().image);
    }
}

struct KindSample
{
    std::int32_t kind;
    QPoint point;
    bool painted;
};

TEST(FillShapeTest, EachKindFillsItsOwnFigure)
{
    QPainterPath leftHalf;
    leftHalf.addRect(QRectF(10, 10, 50, 100));
    const QPointF corner[] = {{10, 10}, {110, 10}, {10, 110}};
    const QRectF square(10, 10, 100, 100);
    // The rhombus holds points whose distances from (60, 60) along the two axes add up to less
    // than 50: (20, 20) gives 80 and stays blank, (60, 15) gives 45 and is painted. The polygon's
    // long side runs from (110, 10) to (10, 110), which puts (100, 100) outside. Of the bare
    // numbers, 104 leaves even the centre blank.
    const KindSample samples[] = {
        {FillKind::Rectangle, {12, 12}, true},
        {FillKind::Ellipse, {12, 12}, false},
        {FillKind::Ellipse, {60, 60}, true},
        {FillKind::Rhombus, {20, 20}, false},
        {FillKind::Rhombus, {60, 15}, true},
        {FillKind::Rhombus, {15, 60}, true},
        {FillKind::Triangle, {20, 20}, false},
        {FillKind::Triangle, {12, 107}, true},
        {FillKind::Triangle, {60, 15}, true},
        {FillKind::Polygon, {20, 20}, true},
        {FillKind::Polygon, {100, 100}, false},
        {FillKind::Path, {30, 60}, true},
        {FillKind::Path, {90, 60}, false},
        {211, {30, 60}, true},
        {201, {30, 60}, true},
        {104, {60, 60}, false},
    };
    for (const KindSample& sample : samples) {
        SCOPED_TRACE(::testing::Message()
                     << sample.kind << " at " << sample.point.x() << ", " << sample.point.y());
        DrawingCanvas canvas;
        QPainter painter(&canvas.image);
        // Corners and path are passed for every kind, so a kind with a figure of its own must
        // ignore them; the ellipse has to paint (60, 60), just past the edge of the half-width
        // path.
        FillShape(painter, square, 1, red, blue, sample.kind, corner, &leftHalf);
        painter.end();
        EXPECT_EQ(!canvas.IsBlank(sample.point.x(), sample.point.y()), sample.painted);
    }
}

TEST(FillShapeTest, PathKindWithoutAPathFillsNothing)
{
    // Pattern 1 is solid, so the strip would be covered if the rectangle stood in for the absent
    // path.
    EXPECT_EQ(Filled(1, FillKind::Path).image, DrawingCanvas().image);
}

} // namespace

// Printed to PDF, equal hatches share one embedded tile, and a linear gradient shows the colours
// it shows on screen, within its rectangle and repeated past it.
TEST(FillShapeTest, APdfEmbedsEachHatchOnceAndShowsGradientsAsTheScreenDoes)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fills.pdf"));
    struct Gradient
    {
        QRectF rect;
        QRectF shape;
        std::int32_t pattern;
    };
    const Gradient gradients[] = {
        {QRectF(20, 40, 200, 30), QRectF(20, 40, 200, 30), 25},
        {QRectF(60, 80, 80, 30), QRectF(10, 80, 270, 30), 25},
        {QRectF(60, 120, 80, 30), QRectF(10, 120, 270, 30), 26},
        {QRectF(60, 160, 60, 30), QRectF(10, 160, 270, 30), 31},
    };
    const auto fill = [&](QPainter& painter) {
        for (int index = 0; index < 12; ++index)
            FillShape(painter, QRectF(10 + 20 * index, 10, 15, 15), 5, white, index % 2 == 0 ? blue : red,
                      FillKind::Rectangle);
        for (const Gradient& gradient : gradients) {
            QPainterPath shape;
            shape.addRect(gradient.shape);
            FillShape(painter, gradient.rect, gradient.pattern, white, blue, FillKind::Path, {}, &shape);
        }
    };
    {
        // Leaving this block destroys the painter before the writer, which finishes the PDF;
        // reading it earlier would find an incomplete file.
        QPdfWriter writer(pdf);
        // At 72 units an inch, with the page set in points and no margins, one painter unit is one
        // point, so the page matches the 300 by 200 canvas pixel for pixel.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(300, 200), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        fill(painter);
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Twelve squares in two alternating colours need two tiles. The count covers the whole file,
    // so it also requires that the gradients add no images.
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 2);

    const QImage page = PdfTools::Render(pdf, 1, 72, folder.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    DrawingCanvas screen(300, 200, Qt::white);
    {
        QPainter painter(&screen.image);
        fill(painter);
    }
    for (const Gradient& gradient : gradients) {
        const int y = int(gradient.shape.center().y());
        for (int x = int(gradient.shape.left()) + 2; x < int(gradient.shape.right()) - 2; x += 3) {
            const QColor shown = page.pixelColor(x, y);
            const QColor expected = screen.At(x, y);
            const auto distance = [](const QColor& one, const QColor& other) {
                // Green can be left out because it runs exactly as red does between white and
                // blue.
                return std::abs(one.red() - other.red()) + std::abs(one.blue() - other.blue());
            };
            // Where the gradient starts again the reader and the screen may put the seam a
            // pixel apart.
            const bool nearSeam = distance(screen.At(x - 2, y), screen.At(x + 2, y)) > 40;
            EXPECT_TRUE(nearSeam || distance(shown, expected) <= 12)
                << "pattern " << gradient.pattern << " at " << x << ", " << y << ": "
                << shown.name().toStdString() << " for " << expected.name().toStdString();
        }
    }
}

// A path gradient drawn again after another is worked out for what it is, however little the two
// differ; the part drawn inside a clip matches the whole.
TEST(FillShapeTest, APathGradientDrawnAgainShowsItsOwnShades)
{
    struct Drawing
    {
        std::int32_t pattern;
        QRectF rect;
        ARGB fill, second;
        double scale;
    };
    const Drawing base{37, QRectF(31, 27, 143, 97), 0xFF123456, 0xFFFEDCBA, 1.0};
    // Each variant differs from the base in one respect, and by little: the two colour changes
    // flip a single bit, and the place moves by half a pixel. A result reused on a loose match
    // would show the wrong shades.
    const std::pair<const char*, Drawing> variants[] = {
        {"fill colour", {37, base.rect, 0xFF923456, base.second, 1.0}},
        {"centre colour", {37, base.rect, base.fill, 0xFFFEDC3A, 1.0}},
        {"centre", {38, base.rect, base.fill, base.second, 1.0}},
        {"place", {37, base.rect.translated(0.5, 0), base.fill, base.second, 1.0}},
        {"scale", {37, base.rect, base.fill, base.second, 1.01}},
    };
    const auto draw = [](const Drawing& drawing, const QRect* clip) {
        DrawingCanvas canvas;
        QPainter painter(&canvas.image);
        // The clip is set before the scale and so stays in device pixels, the same area that
        // copy(clip) cuts out.
        if (clip != nullptr)
            painter.setClipRect(*clip);
        painter.scale(drawing.scale, drawing.scale);
        FillShape(painter, drawing.rect, drawing.pattern, drawing.fill, drawing.second, FillKind::Ellipse);
        return canvas.image;
    };
    // Lies wholly inside the ellipse, so the comparison covers shaded pixels and no blank ones.
    const QRect clip(60, 50, 40, 30);
    // Clipped first, while nothing like them has been drawn whole.
    std::vector<QImage> clipped;
    for (const auto& variant : variants)
        clipped.push_back(draw(variant.second, &clip).copy(clip));
    draw(base, nullptr);
    // The first variant is drawn right after the base, and each later one after the variant before
    // it, so shades carried over from the previous drawing would differ from the clipped image.
    for (std::size_t at = 0; at < std::size(variants); ++at)
        EXPECT_EQ(draw(variants[at].second, nullptr).copy(clip), clipped[at]) << variants[at].first;
}
