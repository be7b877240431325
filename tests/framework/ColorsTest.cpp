/*
 * Checks the conversions between ARGB (0xAARRGGBB), COLORREF (0x00BBGGRR) and QColor. Red and blue
 * change places between the first two, and COLORREF carries no alpha, so 0xFF123456 becomes
 * 0x00563412 and only opaque colours survive the way there and back.
 */
#include "framework/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, ArgbAndColorRefConvertBothWays)
{
    struct Case
    {
        ARGB argb;
        COLORREF colorRef;
    };
    const Case cases[] = {
        {0xFF0000FF, 0x00FF0000}, // blue
        {0xFFFF0000, 0x000000FF}, // red
        {0xFF00FF00, 0x0000FF00}, // green
        {0xFF123456, 0x00563412}, {0xFFFFFFFF, 0x00FFFFFF}, {0xFF000000, 0x00000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArgbToColorRef(c.argb), c.colorRef) << std::hex << c.argb;
        EXPECT_EQ(ColorRefToArgb(c.colorRef), c.argb) << std::hex << c.colorRef;
    }
}

TEST(Colors, AlphaIsDroppedOnStoreAndOpaqueOnLoad)
{
    // Alpha 0x80 and alpha 0x00 give the same COLORREF, since the three colour bytes alone decide
    // it.
    EXPECT_EQ(ArgbToColorRef(0x80123456), 0x00563412u);
    EXPECT_EQ(ArgbToColorRef(0x00123456), 0x00563412u);
    // A stored value with bits in the top byte still loads as an opaque colour of its three bytes.
    EXPECT_EQ(ColorRefToArgb(0x7F563412), 0xFF123456u);
    // Replaces the old alpha of 0xFF and leaves the colour bytes unscaled.
    EXPECT_EQ(ArgbWithAlpha(0xFF123456, 0x80), 0x80123456u);
}

TEST(Colors, QColorHelpersKeepChannelsAndAlpha)
{
    const QColor color = ArgbToQColor(0x80102030);
    EXPECT_EQ(color.alpha(), 0x80);
    EXPECT_EQ(color.red(), 0x10);
    EXPECT_EQ(color.green(), 0x20);
    EXPECT_EQ(color.blue(), 0x30);
    EXPECT_EQ(QColorToArgb(color), 0x80102030u);

    EXPECT_EQ(ColorRefToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(QColorToColorRef(QColor(255, 0, 0, 10)), 0x000000FFu);
}
