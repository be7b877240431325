#include "elements/KvImage.h"

#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/ImageProcessor.h"
#include "framework/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

namespace {

// An opaque picture in which neighbouring pixels differ in every channel.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7 + 40) % 256));
    return image;
}

bool SameBytes(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine() &&
           std::memcmp(a.constBits(), b.constBits(), std::size_t(a.sizeInBytes())) == 0;
}

ImageEffectParams Params(int value1, int value2 = 0, int value3 = 0)
{
    ImageEffectParams params;
    params.value1 = value1;
    params.value2 = value2;
    params.value3 = value3;
    return params;
}

ImageEffectParams EdgeParams(int size, int sides, COLORREF backColor, bool shadow)
{
    ImageEffectParams params = Params(size);
    params.sideLeft = (sides & SideLeft) != 0;
    params.sideTop = (sides & SideTop) != 0;
    params.sideRight = (sides & SideRight) != 0;
    params.sideBottom = (sides & SideBottom) != 0;
    params.backColor = backColor;
    params.shadow = shadow;
    return params;
}

} // namespace

TEST(KvImageTest, InsertedPictureShrinksByFifthsUntilItFitsTheCard)
{
    const struct
    {
        QSize pixels;
        std::int32_t cardWidth;
        std::int32_t cardHeight;
        QSize fitted;
    } cases[] = {
        {{1000, 600}, 350, 200, {261, 156}},
        {{120, 80}, 350, 200, {120, 80}},
        {{340, 190}, 350, 200, {340, 190}}, // exactly the room the card leaves
        {{341, 10}, 350, 200, {272, 8}},
        {{600, 1000}, 200, 350, {156, 261}},
        {{50, 50}, 5, 5, {0, 0}}, // a card too small for anything still ends the shrinking
    };
    for (const auto& fit : cases) {
        QImage source(fit.pixels, QImage::Format_ARGB32);
        source.fill(Qt::red);
        const CKvImage picture(Point(60, 60), source, fit.cardWidth, fit.cardHeight, true);
        EXPECT_EQ(Rect(60, 60, 60 + fit.fitted.width(), 60 + fit.fitted.height()), picture.GetRect())
            << fit.pixels.width() << "x" << fit.pixels.height();
        EXPECT_EQ(fit.pixels.width(), picture.picWidth);
        EXPECT_EQ(fit.pixels.height(), picture.picHeight);
        EXPECT_EQ(ElementType::KvImage, picture.typeCode);
    }
}

TEST(KvImageTest, ColourKeyMakesOnlyTheKeyColourTransparentWhite)
{
    QImage source(5, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0xFD, 0xFE, 0xFF, 0xFF)); // the key
    source.setPixel(1, 0, qRgba(0xFD, 0xFE, 0xFF, 0x20)); // the key whatever its alpha
    source.setPixel(2, 0, qRgba(0xFF, 0xFE, 0xFD, 0xFF)); // the key's bytes the other way round
    source.setPixel(3, 0, qRgba(0xFD, 0xFE, 0xFE, 0xFF));
    source.setPixel(4, 0, qRgba(10, 20, 30, 0x80));
    const QImage untouched = source.copy();

    const CKvImage keyed(Point(60, 60), source, 350, 200, true);
    EXPECT_EQ(0x00FFFFFFu, keyed.picture->pixel(0, 0));
    EXPECT_EQ(0x00FFFFFFu, keyed.picture->pixel(1, 0));
    EXPECT_EQ(source.pixel(2, 0), keyed.picture->pixel(2, 0));
    EXPECT_EQ(source.pixel(3, 0), keyed.picture->pixel(3, 0));
    EXPECT_EQ(source.pixel(4, 0), keyed.picture->pixel(4, 0));
    EXPECT_TRUE(keyed.hasTransparency);
    EXPECT_TRUE(SameBytes(untouched, source)); // the source stays its caller's

    const CKvImage plain(Point(60, 60), source, 350, 200, false);
    EXPECT_EQ(source, *plain.picture);
    EXPECT_FALSE(plain.hasTransparency);

    QImage opaque(2, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(1, 2, 3));
    const CKvImage converted(Point(60, 60), opaque, 350, 200, true);
    EXPECT_EQ(QImage::Format_ARGB32, converted.picture->format());
    EXPECT_FALSE(converted.hasTransparency);
}

TEST(KvImageTest, EachEffectIdRunsItsEffectWithItsParameters)
{
    using Engine = std::function<void(CImageProcessor&, QImage&)>;
    const int sharpen[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
    const int sharpenMore[9] = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
    std::array<int, 25> blur;
    blur.fill(1);
    const ImageEffectParams fade = EdgeParams(30, SideLeft | SideBottom, 0x00FF00, false);

    const struct
    {
        int id;
        ImageEffectParams params;
        Engine expected;
    } cases[] = {
        {EFFECT_BRIGHTNESS, Params(60), [](auto& e, auto& p) { e.Brightness(p, 60); }},
        {EFFECT_CONTRAST, Params(-40), [](auto& e, auto& p) { e.Contrast(p, -40); }},
        {EFFECT_COLOR_BALANCE, Params(30, -20, 70), [](auto& e, auto& p) { e.ColorBalance(p, 30, -20, 70); }},
        {EFFECT_INVERT_COLOR, Params(0), [](auto& e, auto& p) { e.Invert(p); }},
        {EFFECT_CONVERT_TO_GRAY, Params(0), [](auto& e, auto& p) { e.ToGray(p); }},
        {EFFECT_BLACK_WHITE, Params(100), [](auto& e, auto& p) { e.ToBlackAndWhite(p, 100); }},
        {EFFECT_BLUR, Params(0), [&](auto& e, auto& p) { e.Convolve(p, blur, 5, 25, 0); }},
        {EFFECT_EMBOSS, Params(3), [](auto& e, auto& p) { e.Emboss(p, 3, true); }},
        {EFFECT_SHARPEN, Params(0), [&](auto& e, auto& p) { e.Convolve(p, sharpen, 3, 7, 0); }},
        {EFFECT_SOLARIZE, Params(128), [](auto& e, auto& p) { e.Solarize(p, 128); }},
        {2016, Params(0), [&](auto& e, auto& p) { e.Convolve(p, sharpenMore, 3, 1, 0); }},
        {2017, fade, [](auto& e, auto& p) { e.FadeEdges(p, 30, SideLeft | SideBottom, 0x00FF00); }},
        {EFFECT_FADE_EDGES, fade,
         [](auto& e, auto& p) { e.FadeEdges(p, 30, SideLeft | SideBottom, 0x00FF00); }},
        {EFFECT_BEVELED_EDGES, Params(20), [](auto& e, auto& p) { e.BevelEdges(p, 20); }},
    };
    const QImage original = Pattern(40, 30);
    for (const auto& effect : cases) {
        CKvImage picture;
        picture.SetPicture(original);
        picture.ApplyEffect(effect.id, effect.params);

        QImage expected = original.copy();
        CImageProcessor engine(40, 30);
        effect.expected(engine, expected);
        EXPECT_NE(original, expected) << effect.id; // the example shows the effect
        EXPECT_EQ(expected, *picture.picture) << effect.id;
    }
}

TEST(KvImageTest, IdsWithoutAnEffectChangeNothingAndSayNothing)
{
    const RecordingMessageBox messages;
    const QImage original = Pattern(12, 9);
    for (int id : {0, 1999, 2005, 2007, 2011, 2012, 2014, 2015, 2018, 2019, 2020, 2023, 2024, 2025, 2032,
                   2035, 2039, 2042, 5000}) {
        CKvImage picture;
        picture.SetPicture(original);
        picture.ApplyEffect(id, Params(50, 50, 50));
        EXPECT_TRUE(SameBytes(original, *picture.picture)) << id;
    }
    EXPECT_TRUE(messages.Calls().empty());
}

TEST(KvImageTest, FlipsAndRotationsMoveEveryPixel)
{
    // 3 x 2: a b c / d e f
    const QImage original = Pattern(3, 2);
    const auto at = [&](int x, int y) { return original.pixel(x, y); };

    CKvImage flipped;
    flipped.SetPicture(original);
    flipped.ApplyEffect(EFFECT_FLIP_HORIZONTAL, Params(0));
    EXPECT_EQ(at(2, 0), flipped.picture->pixel(0, 0));
    EXPECT_EQ(at(0, 1), flipped.picture->pixel(2, 1));
    flipped.ApplyEffect(EFFECT_FLIP_VERTICAL, Params(0));
    EXPECT_EQ(at(2, 1), flipped.picture->pixel(0, 0));
    EXPECT_EQ(at(0, 0), flipped.picture->pixel(2, 1));

    // Turned clockwise: d a / e b / f c
    CKvImage right;
    right.SetPicture(original);
    right.rect = Rect(60, 60, 90, 80);
    right.ApplyEffect(EFFECT_ROTATE_RIGHT, Params(0));
    EXPECT_EQ(QSize(2, 3), right.picture->size());
    EXPECT_EQ(2, right.picWidth);
    EXPECT_EQ(3, right.picHeight);
    EXPECT_EQ(at(0, 1), right.picture->pixel(0, 0));
    EXPECT_EQ(at(0, 0), right.picture->pixel(1, 0));
    EXPECT_EQ(at(2, 0), right.picture->pixel(1, 2));
    EXPECT_EQ(Rect(60, 60, 90, 80), right.GetRect()); // drawn stretched into the same box

    // Twice is upside down, the sizes as at the start.
    right.ApplyEffect(EFFECT_ROTATE_RIGHT, Params(0));
    EXPECT_EQ(original.mirrored(true, true), *right.picture);
    EXPECT_EQ(3, right.picWidth);
    EXPECT_EQ(2, right.picHeight);

    CKvImage left;
    left.SetPicture(original);
    left.ApplyEffect(EFFECT_ROTATE_LEFT, Params(0));
    EXPECT_EQ(at(2, 0), left.picture->pixel(0, 0));
    EXPECT_EQ(at(0, 1), left.picture->pixel(1, 2));
    left.ApplyEffect(EFFECT_ROTATE_RIGHT, Params(0));
    EXPECT_EQ(original, *left.picture);
}

TEST(KvImageTest, CancelledPreviewLeavesThePixelsByteIdentical)
{
    const QImage original = Pattern(31, 17);
    CKvImage picture;
    picture.SetPicture(original);
    picture.SetPreviewMode(CKvImage::previewStart);
    EXPECT_TRUE(picture.previewRunning);
    for (int amount : {40, -120, 250, -250, 7})
        picture.ApplyEffect(EFFECT_BRIGHTNESS, Params(amount));
    picture.SetPreviewMode(CKvImage::previewEnd);

    EXPECT_TRUE(SameBytes(original, *picture.picture));
    EXPECT_FALSE(picture.previewRunning);
    EXPECT_TRUE(picture.previewBackup.isNull());
}

TEST(KvImageTest, EachPreviewStartsFromThePixelsBeforeTheDialog)
{
    const QImage original = Pattern(20, 20);
    CKvImage once;
    once.SetPicture(original);
    once.ApplyEffect(EFFECT_CONTRAST, Params(30));

    // Slider moved to 80, then 30, then OK: restore and one final effect.
    CKvImage previewed;
    previewed.SetPicture(original);
    previewed.SetPreviewMode(CKvImage::previewStart);
    previewed.ApplyEffect(EFFECT_CONTRAST, Params(80));
    previewed.ApplyEffect(EFFECT_CONTRAST, Params(30));
    EXPECT_EQ(*once.picture, *previewed.picture);
    previewed.SetPreviewMode(CKvImage::previewEnd);
    previewed.ApplyEffect(EFFECT_CONTRAST, Params(30));
    EXPECT_EQ(*once.picture, *previewed.picture);
}

TEST(KvImageTest, PreviewModesWithoutABackupOrWithoutAChangeDoNothing)
{
    const QImage original = Pattern(8, 8);
    CKvImage picture;
    picture.SetPicture(original);
    picture.ApplyEffect(EFFECT_INVERT_COLOR, Params(0));
    const QImage inverted = picture.picture->copy();
    picture.SetPreviewMode(CKvImage::previewEnd); // no backup: nothing to restore
    EXPECT_EQ(inverted, *picture.picture);

    picture.SetPreviewMode(CKvImage::previewStart);
    picture.ApplyEffect(EFFECT_SOLARIZE, Params(10));
    picture.SetPreviewMode(CKvImage::previewUnchanged);
    EXPECT_TRUE(picture.previewRunning);
    picture.SetPreviewMode(CKvImage::previewEnd);
    EXPECT_EQ(inverted, *picture.picture);
}

TEST(KvImageTest, BackupOfAnotherSizeIsDroppedWithoutBeingPutBack)
{
    const QImage original = Pattern(6, 4);
    CKvImage picture;
    picture.SetPicture(original);
    picture.SetPreviewMode(CKvImage::previewStart);
    picture.ApplyEffect(EFFECT_ROTATE_RIGHT, Params(0));
    const QImage turned = picture.picture->copy();
    picture.ApplyEffect(EFFECT_BRIGHTNESS, Params(20));
    picture.SetPreviewMode(CKvImage::previewEnd);

    CImageProcessor engine(4, 6);
    QImage expected = turned;
    engine.Brightness(expected, 20);
    EXPECT_EQ(expected, *picture.picture);
    EXPECT_TRUE(picture.previewBackup.isNull());
}

TEST(KvImageTest, AnEffectShowsInEveryCloneSharingThePixelsButNotInACopy)
{
    const QImage original = Pattern(10, 10);
    CKvImage picture;
    picture.SetPicture(original);
    const auto level = picture.CloneWithPixels();
    const auto shared = picture.Clone();
    // An image holding the same pixels elsewhere (a paint in progress, say) must not unshare them.
    const QImage elsewhere = *picture.picture;
    picture.ApplyEffect(EFFECT_INVERT_COLOR, Params(0));

    QImage inverted = original.copy();
    CImageProcessor(10, 10).Invert(inverted);
    EXPECT_EQ(inverted, *picture.picture);
    EXPECT_EQ(inverted, *dynamic_cast<const CKvImage&>(*shared).picture);
    EXPECT_EQ(original, *level->picture);
    EXPECT_EQ(original, elsewhere);
}

TEST(KvImageTest, AClonesEffectReachesAllOfPixelsThatAnotherSharerTurned)
{
    const QImage original = Pattern(6, 4);
    CKvImage picture;
    picture.SetPicture(original);
    auto shared = picture.Clone();
    auto& clone = dynamic_cast<CKvImage&>(*shared);
    picture.ApplyEffect(EFFECT_ROTATE_RIGHT, Params(0));
    ASSERT_EQ(QSize(4, 6), clone.picture->size());

    const QImage turned = clone.picture->copy();
    clone.ApplyEffect(EFFECT_INVERT_COLOR, Params(0));
    QImage expected = turned;
    CImageProcessor(4, 6).Invert(expected);
    EXPECT_EQ(expected, *picture.picture);
    EXPECT_EQ(4, clone.picWidth);
    EXPECT_EQ(6, clone.picHeight);
}

TEST(KvImageTest, PixelHelpersChangeOnlyTheAlphaTheyAreFor)
{
    QImage pixels(4, 1, QImage::Format_ARGB32);
    pixels.setPixel(0, 0, qRgba(0, 0, 123, 255)); // the edge effects' key colour
    pixels.setPixel(1, 0, qRgba(0, 1, 123, 200));
    pixels.setPixel(2, 0, qRgba(9, 8, 7, 0));
    pixels.setPixel(3, 0, qRgba(9, 8, 7, 7));

    const struct
    {
        const char* helper;
        std::uint8_t opacity;
        void (CKvImage::*apply)();
        std::array<int, 4> alpha;
    } cases[] = {
        {"opacity", 100, &CKvImage::ApplyOpacity, {100, 100, 0, 100}},
        {"opaque when translucent", 100, &CKvImage::MakeOpaque, {255, 255, 0, 255}},
        {"opaque when opaque", 255, &CKvImage::MakeOpaque, {255, 200, 0, 7}},
        {"transparency", 255, &CKvImage::RestoreTransparency, {0, 200, 0, 7}},
    };
    for (const auto& helper : cases) {
        CKvImage picture;
        picture.SetPicture(pixels);
        picture.opacity = helper.opacity;
        (picture.*helper.apply)();
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(helper.alpha[std::size_t(x)], qAlpha(picture.picture->pixel(x, 0)))
                << helper.helper << " " << x;
            EXPECT_EQ(pixels.pixel(x, 0) & 0xFFFFFFu, picture.picture->pixel(x, 0) & 0xFFFFFFu)
                << helper.helper;
        }
    }
}

TEST(KvImageTest, EdgeEffectCutsInTheBackColourAndKeepsTheTransparentBackground)
{
    // Red on the left, transparent on the right.
    QImage pixels(60, 40, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            pixels.setPixel(x, y, qRgb(255, 0, 0));

    for (int effect : {EFFECT_TORN_EDGES, EFFECT_SAW_EDGES, EFFECT_SHARKTOOTH_EDGES, EFFECT_WAVE_EDGES}) {
        CKvImage picture;
        picture.SetPicture(pixels);
        ASSERT_TRUE(picture.hasTransparency);
        picture.ApplyEffect(effect, EdgeParams(8, SideLeft, 0xFF0000, false));
        ASSERT_EQ(QSize(60, 40), picture.picture->size()) << effect;
        int cut = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const QRgb pixel = picture.picture->pixel(x, y);
                if (x >= 30)
                    ASSERT_EQ(0, qAlpha(pixel)) << effect << " " << x << "," << y;
                else if (pixel == qRgb(0, 0, 255))
                    ++cut;
                else
                    ASSERT_EQ(qRgb(255, 0, 0), pixel) << effect << " " << x << "," << y;
            }
        }
        EXPECT_GT(cut, 0) << effect;
    }
}

TEST(KvImageTest, EdgeEffectKeepsKeyedPixelsTransparent)
{
    QImage source(50, 20, QImage::Format_RGB32);
    source.fill(qRgb(0xFD, 0xFE, 0xFF));
    source.setPixel(25, 10, qRgb(1, 2, 3));
    CKvImage picture(Point(60, 60), source, 350, 200, true);
    picture.ApplyEffect(EFFECT_SAW_EDGES, EdgeParams(6, SideTop, 0x000000, false));
    EXPECT_EQ(0, qAlpha(picture.picture->pixel(40, 15)));
    EXPECT_EQ(qRgb(1, 2, 3), picture.picture->pixel(25, 10));
}

TEST(KvImageTest, EdgeEffectGivesATranslucentPictureItsOpacityBack)
{
    QImage pixels(60, 40, QImage::Format_ARGB32);
    pixels.fill(qRgba(0, 200, 0, 128));
    CKvImage picture;
    picture.SetPicture(pixels);
    picture.opacity = 128;
    picture.ApplyEffect(EFFECT_WAVE_EDGES, EdgeParams(4, SideTop, 0xFF0000, false));
    EXPECT_EQ(qRgba(0, 200, 0, 128), picture.picture->pixel(30, 30));
    EXPECT_EQ(qRgba(0, 0, 255, 128), picture.picture->pixel(1, 0)); // cut away in the back colour
}

TEST(KvImageTest, EdgeEffectMakesSoftPixelsOpaqueInTheirOwnColour)
{
    QImage pixels(60, 40, QImage::Format_ARGB32);
    pixels.fill(qRgba(200, 10, 10, 90));
    CKvImage picture;
    picture.SetPicture(pixels);
    picture.ApplyEffect(EFFECT_SAW_EDGES, EdgeParams(8, SideRight, 0xFFFFFF, false));
    EXPECT_EQ(qRgb(200, 10, 10), picture.picture->pixel(20, 20));
}

TEST(KvImageTest, EdgeShadowStaysInsideThePicture)
{
    const QImage original = Pattern(60, 40);
    CKvImage picture;
    picture.SetPicture(original);
    picture.rect = Rect(60, 60, 120, 100);
    picture.ApplyEffect(EFFECT_SHARKTOOTH_EDGES, EdgeParams(10, SideLeft | SideBottom, 0xFFFFFF, true));
    EXPECT_EQ(QSize(60, 40), picture.picture->size());
    EXPECT_EQ(60, picture.picWidth);
    EXPECT_EQ(Rect(60, 60, 120, 100), picture.GetRect());
    EXPECT_EQ(original.pixel(40, 10), picture.picture->pixel(40, 10));
    EXPECT_NE(original.pixel(0, 39), picture.picture->pixel(0, 39));
}

TEST(KvImageTest, EffectsOnAPictureNotYetReadDoNothing)
{
    const RecordingMessageBox messages;
    CKvImage empty;
    for (int id = EFFECT_BRIGHTNESS; id <= EFFECT_ROTATE_LEFT; ++id)
        empty.ApplyEffect(id, EdgeParams(10, 15, 0, true));
    empty.SetPreviewMode(CKvImage::previewStart);
    empty.SetPreviewMode(CKvImage::previewEnd);
    EXPECT_TRUE(empty.picture->isNull());
    EXPECT_TRUE(messages.Calls().empty());
}
