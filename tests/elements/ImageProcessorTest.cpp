/*
 * Runs the effects of CImageProcessor on images and compares the results pixel by pixel with
 * values worked out separately. Small examples list their input and output outright; convolution,
 * bevel and the point effects are also run on seeded noise against plain reference versions
 * written here, and the grey value is checked for all 16,777,216 colours. An effect changes the
 * image it is given, so tests that need the input afterwards work on a deep copy. The remaining
 * tests fix the limits: alpha is kept, and pixels outside the processor's area or the chosen frame
 * stay as they were.
 */
#include "elements/ImageProcessor.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Takes the pixels row by row, so the vector must hold at least width x height entries.
// Format_ARGB32 stores colours without multiplying them by alpha, which lets a pixel with alpha 1
// or 9 come back with its exact channel values.
QImage MakeImage(int width, int height, const std::vector<QRgb>& pixels)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
    return image;
}

// Returns the pixels in the order MakeImage takes them, so the two vectors can be compared
// directly and a mismatch prints the pixel values.
std::vector<QRgb> PixelsOf(const QImage& image)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

// The same seed gives the same picture on each run, so a failure can be repeated. Alpha is random
// too, which is what lets tests notice an effect that overwrites it.
QImage RandomImage(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

QRgb Grey(int value, int alpha = 255)
{
    return qRgba(value, value, value, alpha);
}

using Effect = std::function<void(CImageProcessor&, QImage&)>;

struct EffectExample
{
    EffectExample(const char* name, int width, int height, std::vector<QRgb> in, Effect effect,
                  std::vector<QRgb> out)
        : name(name)
        , width(width)
        , height(height)
        , in(std::move(in))
        , effect(std::move(effect))
        , out(std::move(out))
    {}

    const char* name;
    int width;
    int height;
    // Must hold width x height pixels in row order, as must the expected output.
    std::vector<QRgb> in;
    Effect effect;
    std::vector<QRgb> out;
};

// The weights add up to 15 - 8 = 7, so with the divisor 7 used in these tests a flat area keeps
// its value.
const int sharpen[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
// A single weight makes the rounding visible: 5 x -3 = -15, divided by 2 gives -7 and, with the
// bias of 128, 121. Rounding down would give -8 and 120.
const int negativeTap[1] = {-3};

// Each channel tests something else: red varies, green is a lone peak in the centre and blue a
// lone hole there.
const std::vector<QRgb> sharpenInput = {
    qRgb(10, 0, 255), qRgb(200, 0, 255), qRgb(30, 0, 255),  //
    qRgb(40, 0, 255), qRgb(50, 255, 0),  qRgb(250, 0, 255), //
    qRgb(70, 0, 255), qRgb(80, 0, 255),  qRgb(90, 0, 255),
};

// Red of the first pixel in the second row shows that results feed into later pixels. Its upper
// neighbours have already become 0, 0 and 255, so the sum is 15 x 40 - 565 = 35 and the result 35
// / 7 = 5. Reading an untouched copy would give (600 - 530) / 7 = 10.
const std::vector<QRgb> sharpenOutput = {
    qRgb(0, 0, 255),  qRgb(255, 0, 255), qRgb(0, 0, 255),   //
    qRgb(5, 0, 255),  qRgb(0, 255, 0),   qRgb(255, 0, 255), //
    qRgb(95, 0, 255), qRgb(70, 0, 255),  qRgb(61, 0, 255),
};

// For size 40 the band is 40 x 5 / 100 = 2 pixels and each step is 128 / 2 = 64. Left and top gain
// 128 at the rim, clamped to 255, then 64. Right and bottom lose 64 at the rim and nothing one
// pixel further in, so the dark side looks narrower.
const std::vector<QRgb> bevelOutput = {
    Grey(255), Grey(255), Grey(255), Grey(255), Grey(255), //
    Grey(255), Grey(192), Grey(192), Grey(192), Grey(64),  //
    Grey(255), Grey(192), Grey(128), Grey(128), Grey(64),  //
    Grey(255), Grey(192), Grey(128), Grey(128), Grey(64),  //
    Grey(255), Grey(64),  Grey(64),  Grey(64),  Grey(64),
};

const std::vector<QRgb> yellow(7, qRgba(255, 255, 0, 99));
// The fade colour 0xFF0000 turns out blue, so its highest colour byte is blue, unlike in a QRgb.
// The seven pixels are about 255 / 7 = 36.4 apart, and the first is (1, 1, 254), just short of the
// pure colour.
const std::vector<QRgb> yellowFadedToBlue = {
    qRgba(1, 1, 254, 99),     qRgba(37, 37, 218, 99),  qRgba(73, 73, 182, 99),  qRgba(110, 110, 145, 99),
    qRgba(146, 146, 109, 99), qRgba(183, 183, 72, 99), qRgba(219, 219, 36, 99),
};

const std::vector<QRgb> ramp = {Grey(0), Grey(50), Grey(100), Grey(150)};
// Each value is the pixel minus the one two places on, plus 128: 0 - 100 + 128 = 28 for the first.
// Past the end the last pixel stands in, so the third is 100 - 150 + 128 = 78 and the fourth is
// 128.
const std::vector<QRgb> rampEmbossed = {Grey(28), Grey(28), Grey(78), Grey(128)};

// Effects and the exact pixels they give; alpha values ride along to show they are kept.
const EffectExample examples[] = {
    EffectExample("brightness 0 changes nothing", 1, 1, {qRgba(12, 34, 56, 200)},
                  [](CImageProcessor& p, QImage& i) { p.Brightness(i, 0); }, {qRgba(12, 34, 56, 200)}),
    EffectExample("brightness 250 maps 5 and up to 255", 2, 1, {qRgba(5, 4, 255, 255), qRgba(0, 1, 2, 9)},
                  [](CImageProcessor& p, QImage& i) { p.Brightness(i, 250); },
                  {qRgba(255, 204, 255, 255), qRgba(0, 51, 102, 9)}),
    EffectExample("brightness 255 is taken as 250", 1, 1, {qRgb(5, 4, 3)},
                  [](CImageProcessor& p, QImage& i) { p.Brightness(i, 255); }, {qRgb(255, 204, 153)}),
    EffectExample("brightness -250 darkens", 1, 1, {qRgb(255, 200, 52)},
                  [](CImageProcessor& p, QImage& i) { p.Brightness(i, -250); }, {qRgb(5, 3, 1)}),
    EffectExample("contrast 0 changes nothing", 1, 1, {qRgba(12, 34, 56, 7)},
                  [](CImageProcessor& p, QImage& i) { p.Contrast(i, 0); }, {qRgba(12, 34, 56, 7)}),
    EffectExample("contrast 115 stretches", 1, 1, {qRgb(12, 11, 40)},
                  [](CImageProcessor& p, QImage& i) { p.Contrast(i, 115); }, {qRgb(3, 0, 255)}),
    EffectExample("contrast 128 is taken as 115", 1, 1, {qRgb(12, 11, 40)},
                  [](CImageProcessor& p, QImage& i) { p.Contrast(i, 128); }, {qRgb(3, 0, 255)}),
    EffectExample("contrast -115 flattens", 1, 1, {qRgb(0, 255, 128)},
                  [](CImageProcessor& p, QImage& i) { p.Contrast(i, -115); }, {qRgb(115, 140, 128)}),
    EffectExample("colour balance treats each channel", 1, 1, {qRgba(5, 77, 255, 40)},
                  [](CImageProcessor& p, QImage& i) { p.ColorBalance(i, 250, 0, -250); },
                  {qRgba(255, 77, 5, 40)}),
    EffectExample("invert", 1, 1, {qRgba(10, 20, 30, 77)}, [](CImageProcessor& p, QImage& i) { p.Invert(i); },
                  {qRgba(245, 235, 225, 77)}),
    EffectExample("grey in double precision, truncated; grey pixels kept", 2, 1, {qRgb(3, 6, 196), Grey(23)},
                  [](CImageProcessor& p, QImage& i) { p.ToGray(i); }, {Grey(25), Grey(23)}),
    EffectExample("black and white at 255 is all black", 2, 1, {Grey(255), qRgb(10, 200, 30)},
                  [](CImageProcessor& p, QImage& i) { p.ToBlackAndWhite(i, 255); }, {Grey(0), Grey(0)}),
    EffectExample(
        "black and white at 0 whitens grey values from 1", 3, 1, {Grey(0), qRgb(0, 0, 9), qRgba(0, 2, 0, 3)},
        [](CImageProcessor& p, QImage& i) { p.ToBlackAndWhite(i, 0); }, {Grey(0), Grey(0), Grey(255, 3)}),
    EffectExample("black and white weighs grey pixels too", 1, 1, {Grey(23)},
                  [](CImageProcessor& p, QImage& i) { p.ToBlackAndWhite(i, 22); }, {Grey(0)}),
    EffectExample("solarize inverts above the threshold", 1, 1, {qRgb(200, 100, 128)},
                  [](CImageProcessor& p, QImage& i) { p.Solarize(i, 128); }, {qRgb(55, 100, 128)}),
    EffectExample(
        "emboss of a uniform picture is mid grey", 2, 2, std::vector<QRgb>(4, qRgba(30, 60, 90, 5)),
        [](CImageProcessor& p, QImage& i) { p.Emboss(i, 3, true); }, std::vector<QRgb>(4, Grey(128, 5))),
    EffectExample(
        "emboss against the pixel depth to the lower right", 4, 1, ramp,
        [](CImageProcessor& p, QImage& i) { p.Emboss(i, 2, true); }, rampEmbossed),
    EffectExample(
        "negative emboss depth is taken as 2", 4, 1, ramp,
        [](CImageProcessor& p, QImage& i) { p.Emboss(i, -5, true); }, rampEmbossed),
    EffectExample("fade of size 0 changes nothing", 2, 1, {qRgb(1, 2, 3), qRgb(4, 5, 6)},
                  [](CImageProcessor& p, QImage& i) { p.FadeEdges(i, 0, 15, 0x000000); },
                  {qRgb(1, 2, 3), qRgb(4, 5, 6)}),
    EffectExample(
        "fade 100 on the left steps in single precision", 7, 1, yellow,
        [](CImageProcessor& p, QImage& i) { p.FadeEdges(i, 100, SideLeft, 0xFF0000); }, yellowFadedToBlue),
    EffectExample(
        "fade size above 100 is taken as 100", 7, 1, yellow,
        [](CImageProcessor& p, QImage& i) { p.FadeEdges(i, 150, SideLeft, 0xFF0000); }, yellowFadedToBlue),
    EffectExample("fade on the right stops a step short", 4, 1, std::vector<QRgb>(4, Grey(200)),
                  [](CImageProcessor& p, QImage& i) { p.FadeEdges(i, 50, SideRight, 0x000000); },
                  {Grey(200), Grey(200), Grey(200), Grey(100)}),
    EffectExample(
        "bevel lightens left and top, darkens right and bottom", 5, 5, std::vector<QRgb>(25, Grey(128)),
        [](CImageProcessor& p, QImage& i) { p.BevelEdges(i, 40); }, bevelOutput),
    EffectExample(
        "bevel narrower than a pixel changes nothing", 3, 1, std::vector<QRgb>(3, Grey(9)),
        [](CImageProcessor& p, QImage& i) { p.BevelEdges(i, 50); }, std::vector<QRgb>(3, Grey(9))),
    EffectExample(
        "blur of a uniform picture changes nothing", 4, 3, std::vector<QRgb>(12, qRgba(10, 90, 200, 1)),
        [](CImageProcessor& p, QImage& i) { p.Blur(i, 2); }, std::vector<QRgb>(12, qRgba(10, 90, 200, 1))),
    EffectExample("convolution divides toward zero before the bias", 1, 1, {Grey(5)},
                  [](CImageProcessor& p, QImage& i) { p.Convolve(i, negativeTap, 1, 2, 128); }, {Grey(121)}),
    EffectExample(
        "convolution reads the new values of earlier pixels", 3, 3, sharpenInput,
        [](CImageProcessor& p, QImage& i) { p.Convolve(i, sharpen, 3, 7, 0); }, sharpenOutput),
};

} // namespace

TEST(ImageProcessor, GivesTheExpectedPixels)
{
    for (const EffectExample& example : examples) {
        SCOPED_TRACE(example.name);
        QImage image = MakeImage(example.width, example.height, example.in);
        // A new processor for each example keeps anything one effect might leave behind out of the
        // next.
        CImageProcessor processor(example.width, example.height);
        example.effect(processor, image);
        EXPECT_EQ(PixelsOf(image), example.out);
    }
}

TEST(ImageProcessor, KeepsAlphaInEveryEffect)
{
    const std::vector<std::pair<const char*, Effect>> effects = {
        {"blur", [](CImageProcessor& p, QImage& i) { p.Blur(i, 3); }},
        {"sharpen", [](CImageProcessor& p, QImage& i) { p.Convolve(i, sharpen, 3, 7, 0); }},
        {"grey", [](CImageProcessor& p, QImage& i) { p.ToGray(i); }},
        {"black and white", [](CImageProcessor& p, QImage& i) { p.ToBlackAndWhite(i, 100); }},
        {"invert", [](CImageProcessor& p, QImage& i) { p.Invert(i); }},
        {"solarize", [](CImageProcessor& p, QImage& i) { p.Solarize(i, 10); }},
        {"emboss", [](CImageProcessor& p, QImage& i) { p.Emboss(i, 3, true); }},
        {"brightness", [](CImageProcessor& p, QImage& i) { p.Brightness(i, 80); }},
        {"contrast", [](CImageProcessor& p, QImage& i) { p.Contrast(i, -60); }},
        {"colour balance", [](CImageProcessor& p, QImage& i) { p.ColorBalance(i, 10, -20, 30); }},
        {"fade", [](CImageProcessor& p, QImage& i) { p.FadeEdges(i, 40, 15, 0x123456); }},
        {"bevel", [](CImageProcessor& p, QImage& i) { p.BevelEdges(i, 30); }},
    };
    const QImage original = RandomImage(9, 7, 5);
    for (const auto& [name, effect] : effects) {
        SCOPED_TRACE(name);
        QImage image = original.copy();
        CImageProcessor processor(image.width(), image.height());
        effect(processor, image);
        // An effect that did nothing would keep alpha too, so the picture must also have changed.
        EXPECT_NE(image, original);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), qAlpha(original.pixel(x, y))) << x << "," << y;
    }
}

namespace {
// The convolution as plainly defined: every pixel in row order, neighbours clamped to the picture,
// read from the memory being written.
void ReferenceConvolve(QImage& image, const std::vector<int>& kernel, int size, int divisor, int bias,
                       int borderX, int borderY)
{
    const int width = image.width();
    const int height = image.height();
    // An odd size centres the window on the pixel: size 3 spans -1 to 1. An even size leans up and
    // to the left: size 4 spans -2 to 1.
    const int half = size / 2;
    // A border of -1 becomes the full width, which makes x < borderX true for each column, so the
    // whole picture is processed.
    if (borderX == -1)
        borderX = width;
    if (borderY == -1)
        borderY = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The frame is one pixel thinner on the right and at the bottom. With a width of 30
            // and a borderX of 4, columns 0 to 3 and 27 to 29 are processed and 4 to 26 are kept.
            // A border of 0 selects nothing on its axis.
            if (!(y < borderY || y > height - borderY || x < borderX || x > width - borderX))
                continue;
            int sum[3] = {0, 0, 0};
            for (int dy = -half; dy < size - half; ++dy) {
                for (int dx = -half; dx < size - half; ++dx) {
                    const QRgb source =
                        image.pixel(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1));
                    const int weight = kernel[static_cast<std::size_t>((dy + half) * size + dx + half)];
                    sum[0] += weight * qRed(source);
                    sum[1] += weight * qGreen(source);
                    sum[2] += weight * qBlue(source);
                }
            }
            // Integer division drops the fraction toward zero, before the bias is added; a divisor
            // of 0 means no division. Clamping comes last, so a bias can bring a negative sum back
            // into range.
            for (int& channel : sum)
                channel = std::clamp((divisor != 0 ? channel / divisor : channel) + bias, 0, 255);
            // Alpha is not summed: it comes from the pixel being written, whose own value has not
            // been touched yet.
            image.setPixel(x, y, qRgba(sum[0], sum[1], sum[2], qAlpha(image.pixel(x, y))));
        }
    }
}

struct ConvolutionCase
{
    const char* name;
    int width;
    int height;
    std::vector<int> kernel;
    int size;
    int divisor;
    int bias;
    int borderX;
    int borderY;
};

} // namespace

TEST(ImageProcessor, ConvolvesAsPlainlyDefined)
{
    // The uneven kernel is not symmetric, so a version that mirrors or transposes the weights
    // fails on it. In the case with a borderX of 7 on 12 columns the left and right parts of the
    // frame overlap; since results are read back in, a pixel processed twice there would come out
    // wrong.
    const ConvolutionCase cases[] = {
        {"sharpen", 23, 17, {-1, -1, -1, -1, 15, -1, -1, -1, -1}, 3, 7, 0, -1, -1},
        {"unsent sharpen", 23, 17, {-1, -1, -1, -1, 9, -1, -1, -1, -1}, 3, 1, 0, -1, -1},
        {"5 x 5 blur", 23, 17, std::vector<int>(25, 1), 5, 25, 0, -1, -1},
        {"blur wider than the picture", 4, 3, std::vector<int>(49, 1), 7, 49, 0, -1, -1},
        {"blur in a frame", 40, 30, std::vector<int>(25, 1), 5, 25, 0, 6, 4},
        {"frame wider than half", 12, 10, std::vector<int>(9, 1), 3, 9, 0, 7, 2},
        {"frame of rows only", 12, 10, std::vector<int>(9, 1), 3, 9, 0, 0, 3},
        {"uneven weights, bias and no divisor", 11, 9, {0, 2, -1, 3, 1, 0, -2, 1, 1}, 3, 0, -40, -1, -1},
        {"even size", 11, 9, {1, 2, 3, 4, -1, -2, -3, -4, 5, 0, 0, 1, 1, 1, 1, 1}, 4, 6, 3, -1, -1},
        {"one row", 9, 1, std::vector<int>(9, 1), 3, 9, 0, -1, -1},
        {"one column", 1, 9, std::vector<int>(25, 1), 5, 25, 0, -1, -1},
    };
    for (const ConvolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage original = RandomImage(c.width, c.height, 11);
        QImage expected = original.copy();
        ReferenceConvolve(expected, c.kernel, c.size, c.divisor, c.bias, c.borderX, c.borderY);
        QImage image = original.copy();
        CImageProcessor(c.width, c.height)
            .Convolve(image, c.kernel, c.size, c.divisor, c.bias, c.borderX, c.borderY);
        EXPECT_EQ(PixelsOf(image), PixelsOf(expected));
    }
}

namespace {
// The bevel as plainly defined: one band after the other, pixel by pixel, each channel moved by
// trunc(128 / band x d) in single precision and clamped.
void ReferenceBevelEdges(QImage& image, int width, int height, int size)
{
    // The product is divided in integers, so a small size on a small picture gives no band: 50 x 1
    // / 100 = 0 for a picture one pixel high. Because size is held to 100, the band is at most as
    // wide as the shorter side and the loops below stay inside the area.
    const int band = std::clamp(size, 0, 100) * std::min(width, height) / 100;
    // Also keeps the division by band below from meeting a zero.
    if (band == 0)
        return;
    const float factor = 128.0f / static_cast<float>(band);
    const auto shift = [&image](int x, int y, int d, float f, int sign) {
        // The fraction is cut before the sign is applied, so lightening and darkening move by
        // equal amounts: for a band of 3 and d = 2, 42.67 x 2 = 85.33 becomes 85 either way.
        const int amount = sign * static_cast<int>(f * static_cast<float>(d));
        const QRgb pixel = image.pixel(x, y);
        // Each shift is clamped and stored at once. Where wide bands overlap, the next one starts
        // from the clamped value, so the order of the four loops below affects the result.
        image.setPixel(x, y,
                       qRgba(std::clamp(qRed(pixel) + amount, 0, 255),
                             std::clamp(qGreen(pixel) + amount, 0, 255),
                             std::clamp(qBlue(pixel) + amount, 0, 255), qAlpha(pixel)));
    };
    // Gives the columns that the side bands give up in row y so that they meet the top and bottom
    // bands along a diagonal. For height 5 and band 2, rows 0 to 4 give up 2, 1, 0, 0 and 1. The
    // bottom is tested first, which decides rows that lie in both bands when these overlap.
    const auto cut = [&](int y) { return y > height - band ? y + band - height : y < band ? band - y : 0; };
    // Darkens the right band. In the 5 x 5 example row 0 starts at column 5 and so has no pixels,
    // while row 1 starts at column 4, where d is 1. Column 3 has d = 0 and does not change.
    for (int y = 0; y < height; ++y)
        for (int x = width - band + cut(y); x < width; ++x)
            shift(x, y, x - (width - band), factor, -1);
    for (int y = height - band; y < height; ++y)
        for (int x = height - y; x < width - (height - y); ++x)
            shift(x, y, y - (height - band), factor, -1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < band - cut(y); ++x)
            shift(x, y, band - x, factor, 1);
    // The top band narrows by one pixel at each end per row; once y reaches half the width, the
    // inner loop has nothing left to do.
    for (int y = 0; y < band; ++y)
        for (int x = y; x < width - y; ++x)
            shift(x, y, band - y, factor, 1);
}
} // namespace

TEST(ImageProcessor, BevelsEdgesAsPlainlyDefined)
{
    // Pictures wide and tall, odd and even, narrower than a vector of pixels and one pixel thin;
    // sizes from none to bands that cover the whole picture and overlap.
    const QSize pictures[] = {{1, 1},  {3, 1},   {1, 7},   {2, 2},   {5, 5},    {7, 3},
                              {9, 17}, {16, 16}, {33, 20}, {64, 48}, {101, 37}, {6, 200}};
    const int sizes[] = {0, 1, 7, 12, 25, 33, 49, 50, 51, 75, 99, 100, 150};
    for (const QSize& picture : pictures) {
        // The engine's area lies in a larger bitmap: what lies outside it stays as it was.
        const QImage original = RandomImage(picture.width() + 3, picture.height() + 2, 17);
        for (const int size : sizes) {
            SCOPED_TRACE(testing::Message()
                         << picture.width() << " x " << picture.height() << ", size " << size);
            QImage expected = original.copy();
            ReferenceBevelEdges(expected, picture.width(), picture.height(), size);
            QImage image = original.copy();
            CImageProcessor(picture.width(), picture.height()).BevelEdges(image, size);
            EXPECT_EQ(PixelsOf(image), PixelsOf(expected));
        }
    }
}

TEST(ImageProcessor, BlursOnlyTheFrameItIsGiven)
{
    const QImage original = RandomImage(30, 20, 3);
    QImage image = original.copy();
    CImageProcessor(30, 20).Blur(image, 1, 4, 5);
    // The kept block follows from the frame rule: columns 4 to 26 and rows 5 to 15, which is 23 by
    // 11 pixels.
    EXPECT_EQ(image.copy(4, 5, 23, 11), original.copy(4, 5, 23, 11));
    EXPECT_NE(image.copy(0, 0, 30, 5), original.copy(0, 0, 30, 5));
}

TEST(ImageProcessor, WorksOnlyOnTheAreaItWasMadeFor)
{
    const QImage original = RandomImage(6, 5, 8);

    QImage larger = original.copy();
    CImageProcessor(4, 3).Invert(larger);
    // Inverting changes any value, since 255 - v equals v for no whole number. A pixel therefore
    // differs exactly when it was processed, and the comparison checks both sides of the border.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(larger.pixel(x, y) != original.pixel(x, y), x < 4 && y < 3) << x << "," << y;

    QImage smaller = original.copy();
    // One column wider than the bitmap is enough for the effect to leave it alone entirely; it
    // does not process the part that fits.
    CImageProcessor(7, 5).Invert(smaller);
    EXPECT_EQ(smaller, original);

    QImage otherFormat = original.convertToFormat(QImage::Format_RGB888);
    const QImage otherBefore = otherFormat.copy();
    CImageProcessor(6, 5).Invert(otherFormat);
    EXPECT_EQ(otherFormat, otherBefore);

    QImage opaque = original.convertToFormat(QImage::Format_RGB32);
    CImageProcessor(6, 5).Invert(opaque);
    // The exclusive or flips the three colour channels, for example 0x12 to 0xED, and leaves
    // alpha. The final or sets alpha to 255, since Qt reports the pixels of an RGB32 image as
    // opaque.
    EXPECT_EQ(opaque.pixel(2, 2), (original.pixel(2, 2) ^ 0x00FFFFFFu) | 0xFF000000u);
}

TEST(ImageProcessor, CopiesPixelsBetweenBitmapsOfOtherStrides)
{
    const QImage source = RandomImage(5, 4, 1);
    QImage destination(9, 6, QImage::Format_ARGB32);
    destination.fill(0x12345678);
    CImageProcessor(5, 4).CopyPixels(destination, source);
    EXPECT_EQ(destination.copy(0, 0, 5, 4), source);
    // Checks the first pixel to the right of the copied area, and the next line the first one
    // below it. Rows take 20 bytes in the source and 36 in the destination, so a copy in one block
    // would put the start of the second row here.
    EXPECT_EQ(destination.pixel(5, 0), 0x12345678u);
    EXPECT_EQ(destination.pixel(0, 4), 0x12345678u);
}

namespace {

// The point effects as plainly defined, one channel at a time in double precision.
int Truncated(double value)
{
    // Clamping before the conversion keeps negative and large values in range; the cast then drops
    // the fraction, so 25.9 becomes 25.
    return int(std::clamp(value, 0.0, 255.0));
}

int GreyValue(QRgb pixel)
{
    const double green = qGreen(pixel) * 0.59;
    const double blue = qBlue(pixel) * 0.11;
    const double red = qRed(pixel) * 0.3;
    // The order of the additions is part of the expected value, because sums of doubles depend on
    // it. For (3, 6, 196) the exact sum is 3.54 + 21.56 + 0.9 = 26, yet the example table expects
    // 25: the double falls just below 26 and is truncated.
    const double greenAndBlue = green + blue;
    return Truncated(greenAndBlue + red);
}

QRgb EachChannel(QRgb pixel, const std::function<int(int)>& channel)
{
    return qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), qAlpha(pixel));
}

std::function<int(int)> BrightnessOf(int amount)
{
    // Meant for amounts up to 250, as 255 would divide by zero; the examples show that the
    // processor takes 255 as 250. There the factor is 255 / 5 = 51, so 5 becomes 255 and 4 becomes
    // 204. For -250 it is 5 / 255, which turns 200 into 3.
    const double k = amount <= 0 ? (amount + 255) / 255.0 : 255.0 / (255 - amount);
    return [k](int value) { return Truncated(k * value); };
}

std::function<int(int)> ContrastOf(int amount)
{
    // An amount of 128 would divide by zero, and the processor takes it as 115. There the factor
    // is 128 / 13 = 9.85, so 12 becomes 118.15 - 115, or 3. For -115 it is 13 / 128, and 128 stays
    // at 13 + 115 = 128.
    const double k = amount <= 0 ? (amount + 128) * 0.0078125 : 128.0 / (128 - amount);
    return [k, amount](int value) {
        const double scaled = k * value;
        return Truncated(scaled - amount);
    };
}

struct PointEffectCase
{
    const char* name;
    Effect effect;
    // Takes the whole pixel and not a channel, since the grey effects mix the channels and the
    // result must carry the original alpha.
    std::function<QRgb(QRgb)> pixel;
};

std::vector<PointEffectCase> PointEffectCases()
{
    std::vector<PointEffectCase> cases = {
        {"invert", [](CImageProcessor& p, QImage& i) { p.Invert(i); },
         [](QRgb x) { return EachChannel(x, [](int v) { return 255 - v; }); }},
        {"grey", [](CImageProcessor& p, QImage& i) { p.ToGray(i); },
         [](QRgb x) {
             const int grey = GreyValue(x);
             // A pixel that is grey already is passed through, as its weighted value can come out
             // one lower: the example with Grey(23) and threshold 22 gives black, so its computed
             // value is not above 22.
             return qRed(x) == qGreen(x) && qGreen(x) == qBlue(x) ? x : qRgba(grey, grey, grey, qAlpha(x));
         }},
        {"colour balance", [](CImageProcessor& p, QImage& i) { p.ColorBalance(i, 37, -190, 250); },
         [](QRgb x) {
             // Colour balance is expected to be the brightness formula with an amount of its own
             // for each channel, in the order red, green, blue.
             return qRgba(BrightnessOf(37)(qRed(x)), BrightnessOf(-190)(qGreen(x)),
                          BrightnessOf(250)(qBlue(x)), qAlpha(x));
         }},
    };
    // Runs past both ends of the channel range. At -1 black and white gives white everywhere and
    // solarize inverts even 0; at 255 and 256 the first gives black everywhere and the second
    // changes nothing. The lambdas capture the threshold by value because they are used after the
    // loop has ended.
    for (const int threshold : {-1, 0, 1, 100, 127, 254, 255, 256}) {
        cases.push_back({"black and white",
                         [threshold](CImageProcessor& p, QImage& i) { p.ToBlackAndWhite(i, threshold); },
                         [threshold](QRgb x) {
                             const int value = GreyValue(x) <= threshold ? 0 : 255;
                             return qRgba(value, value, value, qAlpha(x));
                         }});
        cases.push_back({"solarize", [threshold](CImageProcessor& p, QImage& i) { p.Solarize(i, threshold); },
                         [threshold](QRgb x) {
                             return EachChannel(x,
                                                [threshold](int v) { return v > threshold ? 255 - v : v; });
                         }});
    }
    // The amounts stay within the limits of -250 and 250, since BrightnessOf does not clamp them
    // as the processor does. Both signs are needed to reach both formulas.
    for (const int amount : {-250, -97, -1, 1, 64, 205, 250}) {
        cases.push_back({"brightness", [amount](CImageProcessor& p, QImage& i) { p.Brightness(i, amount); },
                         [amount](QRgb x) { return EachChannel(x, BrightnessOf(amount)); }});
    }
    // Likewise kept between -115 and 115, the range that ContrastOf shares with the processor.
    for (const int amount : {-115, -60, -1, 1, 31, 64, 115}) {
        cases.push_back({"contrast", [amount](CImageProcessor& p, QImage& i) { p.Contrast(i, amount); },
                         [amount](QRgb x) { return EachChannel(x, ContrastOf(amount)); }});
    }
    return cases;
}

} // namespace

// On noise, in an area narrower than the bitmap (so that rows end part way through the groups of
// pixels the effects take at once), every pixel is exactly what the plain definition gives.
TEST(ImageProcessor, PointEffectsMatchThePlainDefinitionsOnNoise)
{
    const QImage noise = RandomImage(45, 21, 77);
    for (const PointEffectCase& c : PointEffectCases()) {
        SCOPED_TRACE(c.name);
        QImage image = noise.copy();
        CImageProcessor processor(43, 20);
        c.effect(processor, image);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                const QRgb before = noise.pixel(x, y);
                // Two columns on the right and one row at the bottom lie outside the area and must
                // keep their old value.
                const QRgb expected = x < 43 && y < 20 ? c.pixel(before) : before;
                ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
    }
}

// Every colour once: the grey value is computed in double precision, and truncating it differs
// from exact decimal arithmetic for one colour in a few hundred.
TEST(ImageProcessor, GreyOfEveryColourIsTheDoublePrecisionValue)
{
    QImage everyColour(4096, 4096, QImage::Format_ARGB32);
    for (int y = 0; y < 4096; ++y) {
        auto* line = reinterpret_cast<QRgb*>(everyColour.scanLine(y));
        // y x 4096 + x runs from 0 to 0xFFFFFF, so it fills the three colour bytes with each
        // combination once and does not reach the alpha byte, fixed at 0x5A.
        for (int x = 0; x < 4096; ++x)
            line[x] = 0x5A000000u | std::uint32_t(y * 4096 + x);
    }
    QImage grey = everyColour.copy();
    CImageProcessor(4096, 4096).ToGray(grey);
    // Starts again from the untouched colours, as the grey picture has already lost them.
    QImage blackAndWhite = everyColour.copy();
    CImageProcessor(4096, 4096).ToBlackAndWhite(blackAndWhite, 127);
    for (int y = 0; y < 4096; ++y) {
        const auto* colours = reinterpret_cast<const QRgb*>(everyColour.constScanLine(y));
        const auto* greyLine = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        const auto* blackAndWhiteLine = reinterpret_cast<const QRgb*>(blackAndWhite.constScanLine(y));
        for (int x = 0; x < 4096; ++x) {
            const QRgb colour = colours[x];
            const int value = GreyValue(colour);
            // ToGray leaves such pixels as they are, while black and white below weighs them like
            // the others.
            const bool alreadyGrey = qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
            ASSERT_EQ(greyLine[x], alreadyGrey ? colour : qRgba(value, value, value, 0x5A))
                << std::hex << colour;
            const int bw = value <= 127 ? 0 : 255;
            ASSERT_EQ(blackAndWhiteLine[x], qRgba(bw, bw, bw, 0x5A)) << std::hex << colour;
        }
    }
}
