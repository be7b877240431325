#include "elements/DrawnBounds.h"

#include "ElementSamples.h"
#include "RecordBytes.h"
#include "elements/CardOrigin.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// How one sample element is set up: its outline, shadow, turn and rectangle.
struct Variant
{
    std::int32_t penWidth;
    std::int32_t shadowOn;
    std::int32_t shadowDx, shadowDy;
    std::int32_t rotation;
    Rect rect;
    std::int32_t fillPattern;
    std::int32_t dashStyle = 0;
    std::int32_t verticalText = 0;
};

// Wide and tall boxes, edges swapped, turns of every quarter, shadows either way, and fills
// that draw through each kind of brush.
const Variant variants[] = {
    {0, 0, 0, 0, 0, Rect(60, 80, 160, 120), 1},
    {7, 1, 5, 9, 30, Rect(60, 80, 160, 120), 5, 1},
    {1, 1, -12, -4, 200, Rect(70, 40, 100, 130), 30, 0, 1},
    {3, 1, 4, 4, 45, Rect(160, 120, 60, 80), 40},
    {7, 0, 0, 0, -75, Rect(90, 50, 120, 150), 12, 4},
    {2, 1, 9, -9, 90, Rect(150, 130, 50, 90), 26},
    {0, 0, 0, 0, 0, Rect(150, 130, 50, 90), 0},
};

// Card units to pixels: one to one moved into the image, and zoomed.
const QTransform transforms[] = {QTransform::fromTranslate(120, 120), QTransform(2.5, 0, 0, 2.5, 20, 10)};

void Prepare(CElement& element, const Variant& variant)
{
    element.rect = variant.rect;
    element.penWidth = variant.penWidth;
    element.shadowOn = variant.shadowOn;
    element.shadowDx = variant.shadowDx;
    element.shadowDy = variant.shadowDy;
    element.shadowAlpha = 255;
    element.rotation = variant.rotation;
    element.fillPattern = variant.fillPattern;
    element.dashStyle = variant.dashStyle;
    element.verticalText = variant.verticalText;
    element.text = "Quillmark Wg Qy";
    element.font.lfHeight = 26;
    // Pictures larger than some boxes: a box with swapped edges shows them at their own size.
    QImage large(150, 70, QImage::Format_ARGB32);
    large.fill(Qt::darkRed);
    if (auto* picture = dynamic_cast<CKvImage*>(&element))
        picture->picture = SharedPicture(large);
    if (auto* background = dynamic_cast<CBkgImage*>(&element))
        background->picture = SharedPicture(large);
    if (auto* points = dynamic_cast<CPointListElement*>(&element)) {
        // Points that reach past the rectangle the element was made with.
        points->AddPoint(Point(variant.rect.left - 20, variant.rect.top + 5));
        points->AddPoint(Point(variant.rect.right + 15, variant.rect.bottom + 25));
        points->AddPoint(Point(variant.rect.left + 10, variant.rect.bottom - 5));
    }
}

// The painted pixels outside the bounds as the device shows them, widened by the two pixels that
// antialiasing may reach.
int PixelsOutside(const QImage& image, const QRectF& bounds, const QTransform& toPixels)
{
    const QRectF allowed = toPixels.mapRect(bounds).adjusted(-2, -2, 2, 2);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && !allowed.contains(QPointF(x + 0.5, y + 0.5)))
                ++outside;
    return outside;
}

} // namespace

TEST(DrawnBoundsTest, EveryKindPaintsInsideItsBounds)
{
    for (const ElementKind& kind : AllElementKinds()) {
        for (const Variant& variant : variants) {
            for (const QTransform& toPixels : transforms) {
                const std::unique_ptr<CElement> element = kind.make(Point(0, 0), Point(10, 10));
                Prepare(*element, variant);
                const std::optional<QRectF> bounds = DrawnBounds(*element);
                // Only a text box with swapped edges does not clip its lines.
                if (!bounds) {
                    EXPECT_TRUE(kind.className == "CText" && variant.rect.left > variant.rect.right)
                        << kind.className;
                    continue;
                }
                QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setTransform(toPixels);
                element->Draw(painter);
                painter.end();
                EXPECT_EQ(PixelsOutside(image, *bounds, toPixels), 0)
                    << kind.className << " pen " << variant.penWidth << " turned " << variant.rotation
                    << " zoom " << toPixels.m11();
            }
        }
    }
}

TEST(DrawnBoundsTest, BoundsFollowTheCellAndTheBackgroundsCorner)
{
    CRectangle rectangle(Point(60, 80), Point(160, 120));
    const QRectF own = *DrawnBounds(rectangle);
    // Column 2 of cards 350 wide with a gap of 0.2 inch and a left margin of half an inch; row 3.
    const QPointF cell(370 + 50, 2 * 210 + 25);
    EXPECT_EQ(*DrawnBounds(rectangle, cell), own.translated(cell));

    CBkgImage background(SamplePicture(), 350, 200);
    background.rect = Rect(900, 900, 1250, 1100);
    EXPECT_EQ(*DrawnBounds(background), QRectF(CardOrigin.ToQPointF(), QSizeF(350, 200)));
}

TEST(DrawnBoundsTest, WhatMayPaintAnywhereHasNoBounds)
{
    // A text box without width or height does not clip its lines.
    CText flat(Point(50, 50), Point(150, 50));
    EXPECT_FALSE(DrawnBounds(flat));
    CText swapped(Point(50, 50), Point(150, 90));
    swapped.rect = Rect(150, 50, 50, 90);
    EXPECT_FALSE(DrawnBounds(swapped));
    EXPECT_TRUE(DrawnBounds(CText(Point(50, 50), Point(150, 90))));

    // Points far away still bound the line; a point that is not a number, read from a file, does
    // not.
    CFreehandLine line(Point(50, 50), Point(60, 60));
    line.AddPoint(Point(55, 55));
    line.AddPoint(Point(std::numeric_limits<std::int32_t>::max(), 0));
    EXPECT_TRUE(DrawnBounds(line));
    QByteArray record = StoreBytes([&](CArchive& archive) { line.Serialize(archive); });
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(record.data() + record.size() - 8, &notANumber, sizeof notANumber);
    CFreehandLine read;
    LoadBytes(record, [&](CArchive& archive) { read.Serialize(archive); });
    read.typeCode = ElementType::FreehandLine;
    EXPECT_FALSE(DrawnBounds(read));

    CElement plain;
    EXPECT_FALSE(DrawnBounds(plain));
}
