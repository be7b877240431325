/*
 * Draws CKvImage and CBkgImage pictures on a test canvas and probes single pixels just inside and
 * just outside the expected edges. The four-coloured sample shows which part of the picture landed
 * where, so stretching, turning and layering can be told from a few points. Most tests draw
 * through DrawnOnCanvas; those about cells call DrawInCell with their own painter and also check
 * that its transform comes back unchanged.
 */
#include "elements/BkgImage.h"
#include "elements/FillShape.h"
#include "elements/KvImage.h"
#include "tests/elements/DrawingCanvas.h"
#include "tests/elements/PictureSamples.h"

#include <gtest/gtest.h>

namespace {

// A picture of the quarters in the box (100, 100) to (180, 140).
void MakeQuarterPicture(CKvImage& picture)
{
    // The box is 80 x 40, so each source pixel covers 40 x 20 units and the colours meet at x =
    // 140 and y = 120. Samples keep away from these seams, where smoothing could mix colours.
    picture.SetPicture(QuarterColours());
    picture.rect = Rect(100, 100, 180, 140);
}

} // namespace

TEST(PictureDrawingTest, PictureIsStretchedIntoItsBox)
{
    CKvImage picture;
    MakeQuarterPicture(picture);
    const DrawingCanvas canvas = DrawnOnCanvas(picture);
    EXPECT_TRUE(ColorNear(canvas.At(110, 105), Qt::red));
    EXPECT_TRUE(ColorNear(canvas.At(170, 105), Qt::green));
    EXPECT_TRUE(ColorNear(canvas.At(110, 135), Qt::blue));
    EXPECT_TRUE(ColorNear(canvas.At(170, 135), Qt::white));
    EXPECT_TRUE(canvas.IsBlank(98, 120));
    EXPECT_TRUE(canvas.IsBlank(182, 120));
    EXPECT_EQ(FillPattern::Solid, picture.fillPattern);
}

TEST(PictureDrawingTest, ShadowFillsTheOffsetBoxUnlessThePictureIsUnfilled)
{
    const QColor shadow(0x40, 0x50, 0x60, 0xFF);
    for (std::int32_t noFill : {0, 1}) {
        CKvImage picture;
        MakeQuarterPicture(picture);
        picture.shadowOn = 1;
        picture.shadowColor = MakeColorRef(0x40, 0x50, 0x60);
        picture.shadowAlpha = 0xFF;
        picture.shadowDx = 6;
        picture.shadowDy = 4;
        picture.noFill = noFill;
        const DrawingCanvas canvas = DrawnOnCanvas(picture);
        if (noFill == 0) {
            // The shadow box is the picture's box moved by (6, 4), so it ends at (186, 144). The
            // point (183, 142) is in the shadow but outside the picture, and x = 187 is past both.
            EXPECT_TRUE(ColorNear(canvas.At(183, 142), shadow));
            EXPECT_TRUE(canvas.IsBlank(187, 142));
        } else {
            // With noFill set the shadow is gone, while the picture itself is still drawn.
            EXPECT_TRUE(canvas.IsBlank(183, 142));
        }
        EXPECT_TRUE(ColorNear(canvas.At(170, 135), Qt::white)) << "the picture lies over its shadow";
    }
}

TEST(PictureDrawingTest, OutlineIsOneUnitWiderThanThePenAndUnderThePicture)
{
    CKvImage picture;
    MakeQuarterPicture(picture);
    picture.lineColor = 0xFF000000;
    picture.penWidth = 5; // drawn 6 wide: 3 units outside the box
    const DrawingCanvas canvas = DrawnOnCanvas(picture);
    EXPECT_TRUE(ColorNear(canvas.At(97, 120), Qt::black));
    EXPECT_TRUE(ColorNear(canvas.At(182, 120), Qt::black));
    EXPECT_TRUE(canvas.IsBlank(96, 120));
    // The inner half of the outline would reach x = 103, so red at 101 proves that the picture is
    // painted after it.
    EXPECT_TRUE(ColorNear(canvas.At(101, 105), Qt::red));
}

TEST(PictureDrawingTest, OpacityOfThePixelsShowsAndTheColoursTakeIt)
{
    CKvImage picture;
    MakeQuarterPicture(picture);
    picture.opacity = 128;
    picture.ApplyOpacity();
    picture.penWidth = 2;
    const DrawingCanvas canvas = DrawnOnCanvas(picture);
    // The tolerance of 2 allows for rounding when alpha is blended.
    EXPECT_NEAR(128, canvas.At(110, 105).alpha(), 2);
    EXPECT_EQ(128, ArgbAlpha(picture.lineColor));
    // A pen of 2 is drawn 3 wide and reaches x = 98.5, so the pixel at 99 is fully covered by the
    // outline and lies outside the picture.
    EXPECT_NEAR(128, canvas.At(99, 120).alpha(), 2);
}

TEST(PictureDrawingTest, PictureTurnsAboutItsCentreInItsCell)
{
    CKvImage picture;
    MakeQuarterPicture(picture);
    picture.rotation = 90;
    DrawingCanvas canvas(500, 400);
    QPainter painter(&canvas.image);
    // Kept to prove that DrawInCell undoes its shift and turn, as later elements share the
    // painter.
    const QTransform before = painter.transform();
    // The second cell of a row of cards 200 wide.
    picture.DrawInCell(painter, QPointF(200, 0));
    EXPECT_EQ(before, painter.transform());
    painter.end();

    // Moved one card (200) to the right and stood on end about (340, 120), counter-clockwise as
    // seen: the red top-left quarter comes to the bottom left.
    EXPECT_TRUE(canvas.IsBlank(310, 120));
    // The turned box spans 320 to 360 across and 80 to 160 down. The blank point (310, 120) would
    // be inside it without the turn.
    EXPECT_TRUE(ColorNear(canvas.At(330, 150), Qt::red));
    EXPECT_TRUE(ColorNear(canvas.At(330, 90), Qt::green));
    EXPECT_TRUE(ColorNear(canvas.At(350, 150), Qt::blue));
}

TEST(PictureDrawingTest, BackgroundLiesAtTheCardCornerOfItsCellWhateverItsPosition)
{
    CBkgImage background(QuarterColours(), 200, 100);
    // The new rectangle is still 200 x 100, so its position is the one thing that changes.
    background.MoveTo(30, 40, 230, 140); // only the size counts
    // None of these settings may show: a turn would move the corners, a shadow or outline would
    // mark the blank points, and an opacity of 10 would fade the colours.
    background.rotation = 45;
    background.shadowOn = 1;
    background.penWidth = 4;
    background.opacity = 10;
    DrawingCanvas canvas(700, 500);
    QPainter painter(&canvas.image);
    // Cell (2, 2) of cards 300 x 150 with gaps of 0.1 and 0.29 inch (10 and 28) and margins of 0.5
    // and 0.25 inch: x = (300 + 10) + 50 = 360, y = (150 + 28) + 25 = 203.
    background.DrawInCell(painter, QPointF(360, 203));
    EXPECT_EQ(QTransform(), painter.transform());
    painter.end();

    // The card's corner lies 50 further: 410, 253.
    EXPECT_TRUE(canvas.IsBlank(408, 300));
    EXPECT_TRUE(canvas.IsBlank(450, 251));
    // The background covers (410, 253) to (610, 353), and the samples lie 2 or 3 units inside its
    // corners.
    EXPECT_TRUE(ColorNear(canvas.At(412, 256), Qt::red));
    EXPECT_TRUE(ColorNear(canvas.At(608, 256), Qt::green));
    EXPECT_TRUE(ColorNear(canvas.At(412, 350), Qt::blue));
    EXPECT_TRUE(ColorNear(canvas.At(608, 350), Qt::white));
    EXPECT_TRUE(canvas.IsBlank(612, 300));
    EXPECT_TRUE(canvas.IsBlank(500, 355));
}
