/*
 * Compares the BoundedPaint functions with plain QPainter calls by painting the same geometry both
 * ways on a small white image. Each Case pairs the two ways with a transform and the largest
 * channel difference allowed, and ExpectSamePictures runs them through Painted and Compare. Where
 * the painter is no useful yardstick, as for very dense fills, the widest pen and clipping, the
 * tests build their own expected picture or sample pixels.
 */
#include "elements/BoundedPaint.h"

#include "elements/OutlinePen.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

// Geometry far beyond the device is cut before it is painted, and dense geometry is filled in
// parts; either way the device shows what the painter itself would paint.
namespace {

using Paint = std::function<void(QPainter&)>;

// Each call starts from the same white 160 x 100 device, so pictures from different paint
// functions can be compared pixel by pixel.
QImage Painted(const Paint& paint, const QTransform& transform)
{
    QImage image(160, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Set before paint runs, so a paint function can still turn smoothing off for itself.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    paint(painter);
    return image;
}

struct Difference
{
    // The largest gap found in any single colour or alpha channel, from 0 to 255.
    int largest = 0;
    // The number of pixels that differ at all, used only in the failure text.
    int pixels = 0;
};

// Both images must have the same size, as the loops follow a. A pixel of (200, 30, 60) against
// (198, 30, 61) gives a gap of 2 and counts once.
Difference Compare(const QImage& a, const QImage& b)
{
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            difference.largest = std::max(difference.largest, channel);
            difference.pixels += channel > 0 ? 1 : 0;
        }
    }
    return difference;
}

const QTransform identity;
// QTransform applies the last call to a point first: the centre (80, 50) moves to the origin, the
// shape is shrunk and turned there, and then moved back. The centre of the device therefore stays
// where it is.
const QTransform turnedAndShrunk =
    QTransform().translate(80, 50).rotate(30).scale(0.6, 0.6).translate(-80, -50);

QPainterPath Ellipse(const QRectF& bounds)
{
    QPainterPath path;
    path.addEllipse(bounds);
    return path;
}

QPainterPath Polygon(const QPolygonF& points, Qt::FillRule rule = Qt::OddEvenFill)
{
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(points);
    // Without this the outline would stay open, and a pen would leave two ends at the first corner
    // in place of a join.
    path.closeSubpath();
    return path;
}

// A star of many crossing spikes around (80, 50) reaching out to the given radius.
QPainterPath Spikes(int count, double radius)
{
    QPolygonF points;
    for (int i = 0; i < count; ++i) {
        // The angle is multiplied by 7 across and by 3 down, which makes the edges cross. Odd
        // points come in to a quarter of the radius: with radius 70, point 0 lies at (150, 50) and
        // point 1 uses a reach of 17.5.
        const double angle = i * 2 * std::numbers::pi / count;
        const double reach = i % 2 != 0 ? radius / 4 : radius;
        points << QPointF(80 + reach * std::cos(angle * 7), 50 + reach * std::sin(angle * 3));
    }
    return Polygon(points);
}

struct Case
{
    std::string name;
    QTransform transform;
    Paint direct;
    Paint bounded;
    // The limit for Difference::largest; 0 asks for identical pictures.
    int largestDifference;
};

Case FillCase(std::string name, const QPainterPath& path, const QTransform& transform, int largestDifference)
{
    // Half transparent, so a pixel covered twice where two parts of a fill overlap would come out
    // darker and be noticed.
    const QColor colour(200, 30, 60, 150);
    // Captured by value because path may refer to a temporary in the case list, which is gone by
    // the time the paint functions run.
    return {std::move(name), transform, [=](QPainter& p) { p.fillPath(path, colour); },
            [=](QPainter& p) { BoundedPaint::FillPath(p, path, colour); }, largestDifference};
}

Case StrokeCase(std::string name, const QPainterPath& path, const QPen& pen, const QTransform& transform,
                int largestDifference)
{
    return {std::move(name), transform, [=](QPainter& p) { p.strokePath(path, pen); },
            [=](QPainter& p) { BoundedPaint::StrokePath(p, path, pen); }, largestDifference};
}

void ExpectSamePictures(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage direct = Painted(c.direct, c.transform);
        const QImage bounded = Painted(c.bounded, c.transform);
        const Difference difference = Compare(direct, bounded);
        EXPECT_LE(difference.largest, c.largestDifference) << difference.pixels << " pixels differ";
        // Two blank pictures would pass the comparison above, so the direct one must also differ
        // from an untouched device.
        EXPECT_NE(direct, Painted([](QPainter&) {}, c.transform)) << "the case paints nothing";
    }
}

} // namespace

// The far-reaching polygon is filled under both rules because a region where it crosses itself can
// be inside under one and outside under the other, and cutting must not change that.
TEST(BoundedPaintTest, FillsWhatThePainterFills)
{
    // Curves kept whole inside the device are flattened by the painter as before; a huge one it
    // flattens coarsely itself, so a shade of difference remains along it.
    ExpectSamePictures({
        FillCase("small ellipse, never cut", Ellipse({20, 10, 120, 80}), identity, 0),
        FillCase("ellipse far larger than the device", Ellipse({-20000, 40, 40160, 30000}), identity, 16),
        FillCase("turned ellipse far larger than the device", Ellipse({-20000, 40, 40160, 30000}),
                 turnedAndShrunk, 16),
        FillCase("crossing polygon reaching far out, even-odd",
                 Polygon({{-30000, 0}, {160, 100}, {30000, 20}, {0, 90}, {-5000, -40000}, {100, 60000}}),
                 identity, 2),
        FillCase("crossing polygon reaching far out, winding",
                 Polygon({{-30000, 0}, {160, 100}, {30000, 20}, {0, 90}, {-5000, -40000}, {100, 60000}},
                         Qt::WindingFill),
                 turnedAndShrunk, 2),
        FillCase("many spikes, filled in parts", Spikes(300, 70), identity, 4),
        FillCase("many spikes reaching far out", Spikes(100, 9000), turnedAndShrunk, 4),
    });
}

// So many edges crossing each row would take the smoothing rasterizer seconds.
TEST(BoundedPaintTest, FillsTooDenseToSmoothGoWithoutSmoothing)
{
    // The same radius as the 300-point case above, so the number of edges is what makes the
    // difference.
    const QPainterPath dense = Spikes(4000, 70);
    // Painted has turned smoothing on, so FillPath itself must do without it to match the picture
    // below exactly.
    const QImage bounded =
        Painted([&](QPainter& p) { BoundedPaint::FillPath(p, dense, Qt::black); }, identity);
    const QImage sharp = Painted(
        [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(dense, Qt::black);
        },
        identity);
    EXPECT_EQ(bounded, sharp);
}

// The shapes start on or near the device and run far off it, the rectangle down to y = 60030 and
// the line left to x = -90000.5, so the cut must leave the visible part unchanged.
TEST(BoundedPaintTest, StrokesWhatThePainterStrokes)
{
    QPainterPath tall;
    tall.addRect(QRectF(20, 30, 110, 60000));
    QPainterPath longLine;
    longLine.moveTo(-90000.5, 40);
    longLine.lineTo(150, 60);
    QPainterPath zigzag;
    zigzag.moveTo(0, 10);
    // x advances by 37 and wraps at 160 while y switches between 90 and 10: point 4 is (148, 10)
    // and point 5 is (25, 90). The long crossing strokes give a dense outline.
    for (int i = 1; i < 120; ++i)
        zigzag.lineTo(std::fmod(i * 37.0, 160), 10 + (i % 2) * 80);
    ExpectSamePictures({
        StrokeCase("rectangle far taller than the device, its start showing", tall,
                   OutlinePen(QColor(0, 0, 200, 180), 3, DashStyle::Solid), identity, 0),
        StrokeCase("turned and cut, a hairline", tall, OutlinePen(Qt::black, 0, DashStyle::Solid),
                   turnedAndShrunk, 0),
        // Cut far to the left, the dashes that show keep their place in the pattern.
        StrokeCase("dashes of a line starting far outside", longLine,
                   OutlinePen(QColor(0, 90, 0), 2, DashStyle::DashDot), identity, 8),
        StrokeCase("zigzag, its outline filled in parts", zigzag,
                   OutlinePen(QColor(0, 0, 0, 200), 2, DashStyle::Solid), identity, 8),
    });
}

TEST(BoundedPaintTest, WidePensCoverWhatThePainterCovers)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = (i + 2) * std::numbers::pi / 5;
        // The ten corners alternate between a radius of 30 and one of about 11.46, at steps of 36
        // degrees.
        const double radius = i % 2 == 0 ? 30 : 30 / 2.618034;
        star << QPointF(80 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    QPainterPath rays;
    for (int k = 0; k < 8; ++k) {
        const QPointF direction(std::cos(k * std::numbers::pi / 4), std::sin(k * std::numbers::pi / 4));
        // Each moveTo begins a new open line, so the eight rays are not joined and each has two
        // ends of its own.
        rays.moveTo(QPointF(80, 50) + direction * 30);
        rays.lineTo(QPointF(80, 50) + direction * 40);
    }
    ExpectSamePictures({
        StrokeCase("star in a pen wider than the device", Polygon(star), OutlinePen(Qt::darkBlue, 900, 0),
                   identity, 0),
        StrokeCase("dashed ellipse in a pen reaching far past the device", Ellipse({60, 35, 40, 30}),
                   OutlinePen(Qt::darkGreen, 5000, DashStyle::DashDot), identity, 2),
        StrokeCase("star in a pen reaching far past the device", Polygon(star),
                   OutlinePen(QColor(0, 0, 128, 200), 3000, 0), turnedAndShrunk, 2),
        // Rays along the axes put outline edges on pixel boundaries, where a few pixels take
        // either side's coverage.
        StrokeCase("open rays, flat ends and all", rays, OutlinePen(Qt::darkRed, 2500, 0), identity, 24),
    });

    // Far wider still, the pen covers the whole device, as it would.
    const QImage covered = Painted(
        [&](QPainter& p) { BoundedPaint::StrokePath(p, Polygon(star), OutlinePen(Qt::darkBlue, 524289, 0)); },
        identity);
    // The pen is opaque and must reach every pixel, so the expected picture is a plain fill and
    // equality can be exact.
    QImage expected(covered.size(), covered.format());
    expected.fill(Qt::darkBlue);
    EXPECT_EQ(covered, expected);
}

TEST(BoundedPaintTest, ClipsToWhatThePathCovers)
{
    const QPainterPath huge = Ellipse({-20000, 40, 40160, 30000});
    const QImage clipped = Painted(
        [&](QPainter& p) {
            // The clip has to be set before the rectangle, which spans the whole device; whatever
            // stays white was held back by the clip alone.
            BoundedPaint::ClipToPath(p, huge);
            p.fillRect(QRectF(0, 0, 160, 100), Qt::darkGreen);
        },
        identity);
    const QImage filled =
        Painted([&](QPainter& p) { BoundedPaint::FillPath(p, huge, Qt::darkGreen); }, identity);
    EXPECT_LE(Compare(clipped, filled).largest, 2);
    // The ellipse runs from x = -20000 to 20160, so its top is at (80, 40): the point at y = 20
    // lies above it and the one at y = 80 inside.
    EXPECT_EQ(clipped.pixelColor(80, 20), QColor(Qt::white));
    EXPECT_EQ(clipped.pixelColor(80, 80), QColor(Qt::darkGreen));
}
