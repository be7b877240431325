/*
 * Checks rectangle arithmetic in which left and top belong to the area and right and bottom do
 * not. Width is right minus left, so swapped edges give negative sizes and count as empty until
 * NormalizeRect is called. Union and intersection return whether the result has an area, and clear
 * the target when it has none.
 */
#include "framework/Rect.h"

#include <gtest/gtest.h>

TEST(Rect, EdgesAreExclusiveAndNeverNormalisedUnasked)
{
    Rect rect(200, 150, 100, 50);
    EXPECT_EQ(rect.Width(), -100);
    EXPECT_EQ(rect.Height(), -100);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(rect, Rect(200, 150, 100, 50));

    // Swaps 200 with 100 and 150 with 50; the centre is then ((100 + 200) / 2, (50 + 150) / 2) =
    // (150, 100).
    rect.NormalizeRect();
    EXPECT_EQ(rect, Rect(100, 50, 200, 150));
    EXPECT_EQ(rect.GetSize(), Size(100, 100));
    EXPECT_EQ(rect.CenterPoint(), Point(150, 100));
    EXPECT_FALSE(rect.IsRectEmpty());
}

TEST(Rect, PointHitsOnlyInsideTheHalfOpenArea)
{
    const Rect rect(100, 100, 200, 150);
    struct Case
    {
        Point point;
        bool inside;
    };
    // {199, 149} is the last point inside; x = 200 or y = 150 is already outside.
    const Case cases[] = {
        {{100, 100}, true}, {{199, 149}, true}, {{200, 120}, false}, {{150, 150}, false},
        {{99, 120}, false}, {{150, 99}, false}, {{150, 125}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.PtInRect(c.point), c.inside) << c.point.x << "," << c.point.y;

    // A rectangle that is not normalised contains nothing.
    EXPECT_FALSE(Rect(200, 150, 100, 100).PtInRect({150, 125}));
}

TEST(Rect, OffsetAndInflateMoveEveryEdge)
{
    Rect rect(10, 20, 110, 70);
    rect.OffsetRect(-50, 5);
    EXPECT_EQ(rect, Rect(-40, 25, 60, 75));
    rect.OffsetRect(Point(50, -5));
    EXPECT_EQ(rect, Rect(10, 20, 110, 70));
    // Left and top go down by 3 while right and bottom go up by 3, so 100 by 50 becomes 106 by 56.
    rect.InflateRect(3, 3);
    EXPECT_EQ(rect, Rect(7, 17, 113, 73));
    rect.InflateRect(-3, -3);
    EXPECT_EQ(rect, Rect(10, 20, 110, 70));
}

TEST(Rect, UnionIgnoresEmptyRectangles)
{
    Rect result;
    // Takes the smaller left and top and the larger right and bottom: min(10, 30), min(10, 5),
    // max(20, 40), max(20, 15).
    EXPECT_TRUE(result.UnionRect(Rect(10, 10, 20, 20), Rect(30, 5, 40, 15)));
    EXPECT_EQ(result, Rect(10, 5, 40, 20));

    // An empty rectangle at the origin must not pull the union towards (0, 0).
    EXPECT_TRUE(result.UnionRect(Rect(0, 0, 0, 0), Rect(30, 5, 40, 15)));
    EXPECT_EQ(result, Rect(30, 5, 40, 15));
    // The second rectangle runs from x = 50 back to 40, so it is empty although none of its edges
    // is zero.
    EXPECT_TRUE(result.UnionRect(Rect(30, 5, 40, 15), Rect(50, 50, 40, 60)));
    EXPECT_EQ(result, Rect(30, 5, 40, 15));

    EXPECT_FALSE(result.UnionRect(Rect(5, 5, 5, 9), Rect(9, 9, 1, 1)));
    EXPECT_TRUE(result.IsRectNull());
}

TEST(Rect, IntersectionOfOverlappingAndSeparateRectangles)
{
    Rect result;
    EXPECT_TRUE(result.IntersectRect(Rect(0, 0, 100, 100), Rect(50, 60, 150, 160)));
    EXPECT_EQ(result, Rect(50, 60, 100, 100));

    // Touching edges share no area, because right and bottom are exclusive.
    EXPECT_FALSE(result.IntersectRect(Rect(0, 0, 100, 100), Rect(100, 0, 200, 100)));
    EXPECT_TRUE(result.IsRectNull());
}

TEST(Rect, QtFormsCoverTheSameArea)
{
    const Rect rect(10, 20, 110, 70);
    const QRect qrect = rect.ToQRect();
    EXPECT_EQ(qrect.left(), 10);
    EXPECT_EQ(qrect.top(), 20);
    EXPECT_EQ(qrect.width(), 100);
    EXPECT_EQ(qrect.height(), 50);
    // QRect::right() is left + width - 1, so the exclusive edge 110 reads as 109 there while the
    // width stays 100.
    EXPECT_EQ(qrect.right(), 109);
    EXPECT_EQ(rect.ToQRectF(), QRectF(10, 20, 100, 50));
    EXPECT_EQ(Point(3, -4).ToQPoint(), QPoint(3, -4));
}
