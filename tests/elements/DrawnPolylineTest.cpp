#include "elements/DrawnPolyline.h"

#include "elements/OutlinePen.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A card at 300 % in a viewport, as the card view paints it.
struct Viewport
{
    Viewport()
        : image(1200, 800, QImage::Format_ARGB32_Premultiplied)
        , painter(&image)
    {
        painter.setTransform(QTransform(3, 0, 0, 3, 20 - 150, 20 - 150));
    }

    QImage image;
    QPainter painter;
};

const QPen pen = OutlinePen(Qt::black, 1, DashStyle::Solid);

// A line wandering across the card in steps of step card units, as a hand draws it, turning
// at each point by up to half the given angle either way.
std::vector<FloatPoint> Wandering(int count, double step, double turn = 0.8)
{
    QRandomGenerator random(7);
    std::vector<FloatPoint> points;
    double x = 200;
    double y = 150;
    double heading = 0;
    for (int i = 0; i < count; ++i) {
        heading += (random.generateDouble() - 0.5) * turn;
        x = std::clamp(x + step * std::cos(heading), 60.0, 390.0);
        y = std::clamp(y + step * std::sin(heading), 60.0, 240.0);
        points.push_back({float(x), float(y)});
    }
    return points;
}

std::vector<QPointF> Vertices(const QPainterPath& path)
{
    std::vector<QPointF> vertices;
    for (int i = 0; i < path.elementCount(); ++i)
        vertices.push_back(path.elementAt(i));
    return vertices;
}

// How far the point lies from the polyline.
double Distance(const QPointF& point, const std::vector<QPointF>& polyline)
{
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const QLineF segment(polyline[i - 1], polyline[i]);
        const QPointF step = segment.p2() - segment.p1();
        const double squared = QPointF::dotProduct(step, step);
        const double t = squared > 0
                             ? std::clamp(QPointF::dotProduct(point - segment.p1(), step) / squared, 0.0, 1.0)
                             : 0.0;
        nearest = std::min(nearest, QLineF(point, segment.p1() + step * t).length());
    }
    return nearest;
}

} // namespace

TEST(DrawnPolylineTest, ALineDrawnByHandKeepsEveryPointAndItsSmoothing)
{
    Viewport viewport;
    const std::vector<FloatPoint> points = Wandering(800, 3);
    const DrawnPolyline line(points, QPointF(5, -2), viewport.painter, pen);
    EXPECT_TRUE(line.smooth);
    const std::vector<QPointF> vertices = Vertices(line.path);
    ASSERT_EQ(vertices.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(vertices[i], QPointF(points[i].x, points[i].y) + QPointF(5, -2)) << i;
}

TEST(DrawnPolylineTest, AVeryDenseLineLeavesOutOnlyPointsNearItsCourse)
{
    // A wave of sixty thousand points across the card, bending both ways, some two hundredths of
    // a unit apart: far more than a device shows.
    std::vector<FloatPoint> points;
    for (int i = 0; i <= 60000; ++i) {
        const double x = 60 + i * 330.0 / 60000;
        points.push_back({float(x), float(150 + 60 * std::sin(x / 15))});
    }
    Viewport viewport;
    const DrawnPolyline line(points, QPointF(), viewport.painter, pen);
    const std::vector<QPointF> vertices = Vertices(line.path);
    EXPECT_LT(vertices.size(), points.size() / 100);
    EXPECT_EQ(vertices.front(), QPointF(points.front().x, points.front().y));
    EXPECT_EQ(vertices.back(), QPointF(points.back().x, points.back().y));
    // Within a tenth of a device pixel, at three pixels per unit.
    for (std::size_t i = 0; i < points.size(); i += 37)
        EXPECT_LE(Distance(QPointF(points[i].x, points[i].y), vertices), 0.1 / 3 + 1e-4) << i;
}

TEST(DrawnPolylineTest, ALineFarBeyondItsBudgetIsCutAndDrawnWithoutSmoothing)
{
    // Two hundred thousand steps each crossing most of the card.
    std::vector<FloatPoint> points;
    for (int i = 0; i < 200000; ++i)
        points.push_back({float(60 + (i * 7919) % 330), float(60 + (i % 2) * 170)});
    Viewport viewport;
    const DrawnPolyline line(points, QPointF(), viewport.painter, pen);
    EXPECT_FALSE(line.smooth);
    const std::vector<QPointF> vertices = Vertices(line.path);
    EXPECT_GT(vertices.size(), 20U);
    EXPECT_LT(vertices.size(), 2000U);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        ASSERT_EQ(vertices[i], QPointF(points[i].x, points[i].y)) << i;
}

TEST(DrawnPolylineTest, DashesCountTowardsTheBudget)
{
    // Turning sharply at every point, so that none can be left out.
    const std::vector<FloatPoint> points = Wandering(5000, 3, 3);
    Viewport viewport;
    const DrawnPolyline solid(points, QPointF(), viewport.painter, pen);
    const DrawnPolyline dotted(points, QPointF(), viewport.painter, OutlinePen(Qt::black, 1, DashStyle::Dot));
    EXPECT_GT(solid.path.elementCount(), 4500);
    EXPECT_LT(dotted.path.elementCount(), solid.path.elementCount() * 3 / 4);
}

TEST(DrawnPolylineTest, PointsThatCannotBePlacedAreLeftOut)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const std::vector<FloatPoint> points = {{notANumber, 1}, {100, 100},       {infinity, 5},
                                            {120, 110},      {130, -infinity}, {140, 100}};
    Viewport viewport;
    const DrawnPolyline line(points, QPointF(), viewport.painter, pen);
    EXPECT_EQ(Vertices(line.path), (std::vector<QPointF>{{100, 100}, {120, 110}, {140, 100}}));
    EXPECT_TRUE(DrawnPolyline({{{5, 5}}}, QPointF(), viewport.painter, pen).path.isEmpty());
}
