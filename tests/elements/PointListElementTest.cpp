/*
 * Checks the point list shared by CFreehandLine and CClosedCurve: how points are added, how the
 * rectangle follows them, and how moving, resizing and cloning treat them. Curves come either from
 * AddPoint or from a hand-written record passed through Serialize, which can carry float values
 * that no drawing would produce. Expected results compare both the points and the rectangle,
 * because the two can disagree after a move.
 */
#include "RecordBytes.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Points = std::vector<FloatPoint>;

std::unique_ptr<CClosedCurve> CurveThrough(const std::vector<Point>& points)
{
    auto curve = std::make_unique<CClosedCurve>(Point(0, 0), Point(0, 0));
    for (const Point& point : points)
        curve->AddPoint(point);
    curve->UpdateBounds();
    return curve;
}

// A closed curve read from a record holding the given points, as a file would bring them.
std::unique_ptr<CClosedCurve> CurveRead(const Points& points)
{
    ByteWriter record;
    // Zeros fill the record up to the point count, and each point follows as two floats stored bit
    // for bit, so fractions and NaN arrive unchanged.
    record.Repeat(81, 0).I32(std::int64_t(points.size()));
    for (const FloatPoint& point : points)
        record.F32(point.x).F32(point.y);
    auto curve = std::make_unique<CClosedCurve>();
    LoadBytes(record, [&](CArchive& archive) { curve->Serialize(archive); });
    return curve;
}

} // namespace

TEST(PointListElementTest, RepeatedPointsAreDroppedAndTheArrayGrowsByTen)
{
    CFreehandLine line(Point(0, 0), Point(0, 0));
    // Nothing is allocated before the first point.
    EXPECT_EQ(0, line.Capacity());
    line.AddPoint(Point(10, 10));
    line.AddPoint(Point(10, 10));
    line.AddPoint(Point(20, 15));
    EXPECT_EQ((Points{{10, 10}, {20, 15}}), line.Points());
    EXPECT_EQ(10, line.Capacity());

    // Two points are held already, so these eight fill the capacity of 10 exactly; the eleventh
    // point makes it grow to 20.
    for (int x = 0; x < 8; ++x)
        line.AddPoint(Point(x, 0));
    EXPECT_EQ(10, line.Capacity());
    line.AddPoint(Point(99, 99));
    EXPECT_EQ(11u, line.Points().size());
    EXPECT_EQ(20, line.Capacity());
    // Only the last point counts as a repeat.
    line.AddPoint(Point(10, 10));
    EXPECT_EQ(12u, line.Points().size());
}

TEST(PointListElementTest, BoundsFollowThePoints)
{
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const struct
    {
        Points points;
        Rect expected;
    } cases[] = {
        {{{300, 100}, {100, 200}, {150, 50}}, {100, 50, 300, 200}},
        {{{40, 30}}, {40, 30, 40, 30}},
        {{{10, 7}, {90, 7}}, {10, 7, 90, 7}},
        // Truncated toward zero, also below zero.
        {{{-1.5f, 2.9f}, {3.7f, -0.5f}}, {-1, 0, 3, 2}},
        // Stored points may hold anything: they clamp instead of wrapping.
        {{{1e20f, -1e20f}, {-1e20f, notANumber}}, {lowest, lowest, highest, 0}},
    };
    for (const auto& [points, expected] : cases) {
        const auto curve = CurveRead(points);
        // CurveRead leaves the bounds alone, so they are worked out here. In the last case the
        // values of 1e20 are far beyond 32 bits and clamp to the limits, while the NaN leads to a
        // bottom edge of 0.
        curve->UpdateBounds();
        EXPECT_EQ(expected, curve->GetRect());
    }

    // With no points there is nothing to measure, and the rectangle from the constructor stays.
    CFreehandLine empty(Point(1, 2), Point(3, 4));
    empty.UpdateBounds();
    EXPECT_EQ(Rect(1, 2, 3, 4), empty.GetRect());
}

TEST(PointListElementTest, MovingCarriesThePointsByTheChangeOfTheLeftAndTopEdges)
{
    const auto curve = CurveThrough({{100, 50}, {300, 150}, {120, 90}});
    // The bounds were (100, 50) to (300, 150), so the points shift by +20 and -10. The new right
    // and bottom edges are stored as given and scale nothing: a point now lies at x = 320 although
    // the rectangle ends at 250.
    curve->MoveTo(120, 40, 250, 300);
    EXPECT_EQ((Points{{120, 40}, {320, 140}, {140, 80}}), curve->Points());
    EXPECT_EQ(Rect(120, 40, 250, 300), curve->GetRect());
}

TEST(PointListElementTest, ResizingScalesThePointsIntoTheNewRectangle)
{
    const auto curve = CurveThrough({{100, 50}, {300, 150}, {150, 100}});
    // The width halves from 200 to 100 and the height doubles from 100 to 200. The point (150,
    // 100) becomes 100 + 50 * 0.5 = 125 and 50 + 50 * 2 = 150.
    curve->ResizeTo(100, 50, 200, 250);
    EXPECT_EQ((Points{{100, 50}, {200, 250}, {125, 150}}), curve->Points());
    EXPECT_EQ(Rect(100, 50, 200, 250), curve->GetRect());
}

TEST(PointListElementTest, ResizingAFlatCurveKeepsTheOffsetsOnTheFlatAxis)
{
    CFreehandLine line(Point(0, 0), Point(0, 0));
    line.AddPoint(Point(10, 40));
    line.AddPoint(Point(30, 40));
    line.UpdateBounds();
    ASSERT_EQ(Rect(10, 40, 30, 40), line.GetRect());
    // The old height is 0, so there is no vertical factor to scale by. Both points keep their
    // offset of 0 from the top edge and land on 60, while x doubles from 10 and 30 to 20 and 60.
    line.ResizeTo(20, 60, 60, 80);
    EXPECT_EQ((Points{{20, 60}, {60, 60}}), line.Points());
}

TEST(PointListElementTest, ACloneHasItsOwnPoints)
{
    const auto curve = CurveThrough({{1, 2}, {5, 8}});
    auto clone = curve->Clone();
    // Both changes go to the clone; if the point array were shared, the original's list would
    // change with it.
    clone->MoveTo(20, 20, 30, 30);
    clone->AddPoint(Point(7, 7));
    EXPECT_EQ((Points{{1, 2}, {5, 8}}), curve->Points());
    EXPECT_EQ(3u, dynamic_cast<const CClosedCurve&>(*clone).Points().size());
}
