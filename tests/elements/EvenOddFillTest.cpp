#include "elements/EvenOddFill.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb paper = 0xFFFFFFFF;
constexpr QRgb ink = 0xFF000000;

QImage Filled(int width, int height, const QPolygon& polygon)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    FillEvenOdd(image, polygon, ink);
    return image;
}

struct PixelCase
{
    const char* name;
    QPolygon polygon;
    QPoint pixel;
    bool inked;
};

} // namespace

TEST(EvenOddFill, TakesAPixelByItsCentre)
{
    const QPolygon square({QPoint(2, 2), QPoint(6, 2), QPoint(6, 6), QPoint(2, 6)});
    const QPolygon diamond({QPoint(10, 0), QPoint(20, 10), QPoint(10, 20), QPoint(0, 10)});
    // A saw tooth whose edge passes 0.0147 pixels right of the centre of (11, 85).
    const QPolygon tooth({QPoint(0, 100), QPoint(27, 66), QPoint(0, 66)});
    // A pentagram: its inner pentagon is crossed twice and stays empty.
    const QPolygon star({QPoint(50, 0), QPoint(79, 90), QPoint(2, 34), QPoint(98, 34), QPoint(21, 90)});
    const PixelCase cases[] = {
        {"square inside", square, {2, 2}, true},
        {"square inside, far corner", square, {5, 5}, true},
        {"square right of its right edge", square, {6, 3}, false},
        {"square below its bottom edge", square, {3, 6}, false},
        // The centre (0.5, 9.5) lies on the edge from (0, 10) to (10, 0), with the polygon to its
        // right: the pixel is taken.
        {"centre on a left edge", diamond, {0, 9}, true},
        // The centre (19.5, 10.5) lies on the edge from (20, 10) to (10, 20): the polygon lies to
        // its left, so the pixel is not taken.
        {"centre on a right edge", diamond, {19, 10}, false},
        {"near tie inside", tooth, {11, 85}, true},
        {"near tie outside", tooth, {12, 85}, false},
        {"pentagram point", star, {50, 10}, true},
        {"pentagram centre", star, {50, 50}, false},
    };
    for (const PixelCase& c : cases) {
        const QImage image = Filled(120, 120, c.polygon);
        EXPECT_EQ(image.pixel(c.pixel), c.inked ? ink : paper) << c.name;
    }
}

TEST(EvenOddFill, ClipsToTheImage)
{
    const QImage image =
        Filled(10, 10, QPolygon({QPoint(-50, -50), QPoint(5, -50), QPoint(5, 60), QPoint(-50, 60)}));
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(image.pixel(4, y), ink);
        EXPECT_EQ(image.pixel(5, y), paper);
    }
    const QImage outside = Filled(10, 10, QPolygon({QPoint(20, 20), QPoint(30, 20), QPoint(30, 30)}));
    EXPECT_EQ(outside, Filled(10, 10, QPolygon()));
}
