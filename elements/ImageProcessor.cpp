/*
 * Applies picture effects in place to the top left width x height pixels of a 32-bit image. The
 * effects test the image with Covers and leave it unchanged when its format or size does not fit.
 * Grey, black and white, inversion and solarizing go row by row to PointEffects; brightness,
 * contrast and colour balance become 256-entry tables that ApplyTables runs over the channels;
 * blurring is a convolution with equal weights. Embossing, fading and bevelling work out their
 * pixel geometry here. Brightness and Contrast leave their table in lookupTable, where
 * ApplyLookupTable picks it up.
 */
#include "elements/ImageProcessor.h"

#include "elements/InPlaceConvolution.h"
#include "elements/PointEffects.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little, "pixels are addressed as the bytes B, G, R, A");

namespace {

// Byte offsets within a pixel. Alpha lies at offset 3, beyond colourBytes, so loops that stop at
// colourBytes leave it as it was.
constexpr int blueByte = 0;
constexpr int greenByte = 1;
constexpr int redByte = 2;
constexpr int colourBytes = 3;
constexpr int pixelBytes = 4;

std::uint8_t ClampToByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Clamps, then truncates toward zero.
std::uint8_t ClampToByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

// The brightness table: values scaled by (amount + 255) / 255 to darken, 255 / (255 - amount) to
// brighten.
std::array<std::uint8_t, 256> BrightnessTable(int amount)
{
    // The limit keeps 255 - amount at 5 or more, so the division below cannot meet zero and the
    // factor stays at most 51.
    amount = std::clamp(amount, -250, 250);
    // Amount 0 gives a factor of 1. Amount 127 gives 255 / 128, so 64 becomes 127.5, stored as
    // 127, and values from 128 up become 255.
    const double k = amount <= 0 ? (amount + 255) / 255.0 : 255.0 / (255 - amount);
    std::array<std::uint8_t, 256> table;
    for (int i = 0; i < 256; ++i)
        table[i] = ClampToByte(k * i);
    return table;
}

// Runs the function on every row of the area, given the row's first pixel.
template <typename RowFunction>
void ForEachRow(QImage& bitmap, int height, RowFunction function)
{
    // Asking for writable bits detaches an image that shares its pixels, so this is done once,
    // before the loop. The step between rows comes from the image, which may be wider than the
    // area.
    std::uint8_t* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int y = 0; y < height; ++y)
        function(reinterpret_cast<std::uint32_t*>(bits + y * stride));
}

} // namespace

CImageProcessor::CImageProcessor(int width, int height)
    : width(width)
    , height(height)
{}

// Premultiplied formats are refused, since the effects change colour bytes without regard to
// alpha. A processor with a zero or negative size covers nothing, so code past this check can rely
// on at least one row and one column.
bool CImageProcessor::Covers(const QImage& bitmap) const
{
    const QImage::Format format = bitmap.format();
    return (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32) && width > 0 && height > 0 &&
           bitmap.width() >= width && bitmap.height() >= height;
}

void CImageProcessor::CopyPixels(QImage& destination, const QImage& source) const
{
    if (!Covers(destination) || !Covers(source))
        return;
    // Copied row by row because the two images may differ in width and so in bytes per line.
    for (int y = 0; y < height; ++y)
        std::memcpy(destination.scanLine(y), source.constScanLine(y),
                    static_cast<std::size_t>(width) * pixelBytes);
}

void CImageProcessor::Convolve(QImage& bitmap, std::span<const int> kernel, int size, int divisor, int bias,
                               int borderX, int borderY) const
{
    // The size is tested first, so that the conversion to an unsigned type cannot turn a negative
    // size into a huge count. A kernel longer than size x size is accepted and its surplus
    // ignored.
    if (size <= 0 || kernel.size() < static_cast<std::size_t>(size) * size || !Covers(bitmap))
        return;
    const std::span<const int> weights = kernel.first(static_cast<std::size_t>(size) * size);
    // Weights that fail this test leave the picture untouched rather than giving an approximate
    // result.
    if (!InPlaceConvolution::IsExact(weights))
        return;
    // A border of -1 stands for the full width or height of the area.
    InPlaceConvolution(weights, size, divisor, bias)
        .Apply(bitmap.bits(), bitmap.bytesPerLine(), width, height, borderX == -1 ? width : borderX,
               borderY == -1 ? height : borderY);
}

void CImageProcessor::Blur(QImage& bitmap, int level, int borderX, int borderY) const
{
    if (level < 1 || level > 5)
        return;
    // Level 1 gives a 3 x 3 kernel of ones with divisor 9, level 5 an 11 x 11 kernel with divisor
    // 121. The divisor equals the sum of the weights, so an even area keeps its brightness.
    const int size = 2 * level + 1;
    const std::vector<int> ones(static_cast<std::size_t>(size) * size, 1);
    Convolve(bitmap, ones, size, size * size, 0, borderX, borderY);
}

void CImageProcessor::ToGray(QImage& bitmap) const
{
    if (!Covers(bitmap))
        return;
    ForEachRow(bitmap, height, [this](std::uint32_t* row) { PointEffects::Grey(row, std::size_t(width)); });
}

void CImageProcessor::ToBlackAndWhite(QImage& bitmap, int threshold) const
{
    if (!Covers(bitmap))
        return;
    ForEachRow(bitmap, height, [this, threshold](std::uint32_t* row) {
        PointEffects::BlackAndWhite(row, std::size_t(width), threshold);
    });
}

void CImageProcessor::Invert(QImage& bitmap) const
{
    if (!Covers(bitmap))
        return;
    ForEachRow(bitmap, height, [this](std::uint32_t* row) { PointEffects::Invert(row, std::size_t(width)); });
}

void CImageProcessor::Solarize(QImage& bitmap, int threshold) const
{
    if (!Covers(bitmap))
        return;
    ForEachRow(bitmap, height, [this, threshold](std::uint32_t* row) {
        PointEffects::Solarize(row, std::size_t(width), threshold);
    });
}

// Replaces each pixel by its difference from the neighbour depth pixels to the right and below,
// raised by 128. Equal pixels give the mid value 128; 200 beside 150 gives 178.
void CImageProcessor::Emboss(QImage& bitmap, int depth, bool grey) const
{
    if (!Covers(bitmap))
        return;
    depth = std::clamp(depth, 2, 10);
    // The neighbour lies at or after the pixel in row order, so working in place in that order
    // always reads it untouched.
    std::uint8_t* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* pixel = bits + y * stride;
        // Near the bottom and right edges the neighbour is held at the last row or column. The
        // last pixel is thus compared with itself and comes out as 128.
        const std::uint8_t* neighbourRow = bits + std::min(y + depth, height - 1) * stride;
        for (int x = 0; x < width; ++x, pixel += pixelBytes) {
            const std::uint8_t* neighbour = neighbourRow + std::min(x + depth, width - 1) * pixelBytes;
            int difference[colourBytes];
            for (int c = 0; c < colourBytes; ++c)
                difference[c] = pixel[c] - neighbour[c] + 128;
            if (grey) {
                // The three differences are averaged before clamping, so a channel out of range
                // can still offset the others. The result goes into the three colour bytes and
                // alpha stays.
                const int sum = difference[redByte] + difference[greenByte] + difference[blueByte];
                std::memset(pixel, ClampToByte(sum / 3), colourBytes);
            } else {
                for (int c = 0; c < colourBytes; ++c)
                    pixel[c] = ClampToByte(difference[c]);
            }
        }
    }
}

void CImageProcessor::Brightness(QImage& bitmap, int amount)
{
    // The table is replaced before the image is checked, so it changes even when the image is then
    // refused.
    lookupTable = BrightnessTable(amount);
    ApplyLookupTable(bitmap);
}

void CImageProcessor::Contrast(QImage& bitmap, int amount)
{
    // Keeps 128 - amount at 13 or more for the division below.
    amount = std::clamp(amount, -115, 115);
    // The factor 0.0078125 is 1 / 128. Amount 64 gives k = 2 and maps i to 2i - 64: 32 becomes 0,
    // 64 stays, 160 and above become 255. Amount -64 gives k = 0.5 and maps 0 to 64 and 255 to
    // 191.
    const double k = amount <= 0 ? (amount + 128) * 0.0078125 : 128.0 / (128 - amount);
    for (int i = 0; i < 256; ++i) {
        // Rounded before the subtraction, also where a compiler would fuse the two.
        const double scaled = k * i;
        lookupTable[i] = ClampToByte(scaled - amount);
    }
    ApplyLookupTable(bitmap);
}

void CImageProcessor::ColorBalance(QImage& bitmap, int red, int green, int blue) const
{
    // Each channel gets a table of its own, and lookupTable is left alone.
    ApplyTables(bitmap, BrightnessTable(red), BrightnessTable(green), BrightnessTable(blue));
}

void CImageProcessor::ApplyLookupTable(QImage& bitmap) const
{
    ApplyTables(bitmap, lookupTable, lookupTable, lookupTable);
}

void CImageProcessor::ApplyTables(QImage& bitmap, const Table& red, const Table& green,
                                  const Table& blue) const
{
    if (!Covers(bitmap))
        return;
    // Prepared once for the whole image, then used for each row.
    const PointEffects::ChannelTables tables(red, green, blue);
    ForEachRow(bitmap, height,
               [this, &tables](std::uint32_t* row) { tables.Apply(row, std::size_t(width)); });
}

// Blends bands along the chosen sides into the back colour. The sides are handled one after
// another, so where two bands overlap the later one starts from the colours the earlier one left.
void CImageProcessor::FadeEdges(QImage& bitmap, int size, int sides, COLORREF backColor) const
{
    if (!Covers(bitmap))
        return;
    size = std::clamp(size, 0, 100);
    // The size is a percentage: 10 on a width of 300 gives a band of 30 pixels. A band that comes
    // to 0 makes its loops run zero times, so fade does not divide by zero.
    const int bandX = size * width / 100;
    const int bandY = size * height / 100;
    std::uint8_t back[colourBytes];
    back[redByte] = ColorRefRed(backColor);
    back[greenByte] = ColorRefGreen(backColor);
    back[blueByte] = ColorRefBlue(backColor);

    // d steps of band towards the back colour; the step is held in single precision.
    const auto fade = [&back](std::uint8_t* pixel, int band, int d) {
        // For a back value of 255, a pixel value of 55 and a band of 10, the step is 20, and at d
        // = 5 the pixel becomes 155.
        for (int c = 0; c < colourBytes; ++c) {
            const float step = static_cast<float>(back[c] - pixel[c]) / static_cast<float>(band);
            pixel[c] = ClampToByte(pixel[c] + static_cast<int>(step * static_cast<float>(d)));
        }
    };
    std::uint8_t* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    const auto at = [&](int x, int y) { return bits + y * stride + x * pixelBytes; };

    // On the right and bottom d runs from 0 at the inner edge to band - 1 at the outermost line.
    // On the left and top it runs from 1 to the full band.
    if (sides & SideRight)
        for (int y = 0; y < height; ++y)
            for (int x = width - bandX; x < width; ++x)
                fade(at(x, y), bandX, x - (width - bandX));
    if (sides & SideLeft)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < bandX; ++x)
                fade(at(x, y), bandX, bandX - x);
    if (sides & SideBottom)
        for (int y = height - bandY; y < height; ++y)
            for (int x = 0; x < width; ++x)
                fade(at(x, y), bandY, y - (height - bandY));
    if (sides & SideTop)
        for (int y = 0; y < bandY; ++y)
            for (int x = 0; x < width; ++x)
                fade(at(x, y), bandY, bandY - y);
}

void CImageProcessor::BevelEdges(QImage& bitmap, int size) const
{
    if (!Covers(bitmap))
        return;
    size = std::clamp(size, 0, 100);
    // One band width for all four sides, taken from the shorter one: 20 percent of 300 x 200 gives
    // 40. As the band cannot exceed either dimension, width - band and height - band stay at 0 or
    // above.
    const int band = size * std::min(width, height) / 100;
    // A zero band would also divide by zero in the factor below.
    if (band == 0)
        return;
    // The amount at each distance d from 0 to band, trunc(128 / band x d) in single precision, in
    // R, G and B of a pixel; d never exceeds band, so no amount exceeds 128.
    const float factor = 128.0f / static_cast<float>(band);
    std::vector<std::uint32_t> byDistance(static_cast<std::size_t>(band) + 1);
    // With a band of 40 the factor is 3.2, so d = 10 gives 32, held as 0x202020. Amounts up to 128
    // fit in a byte, so the multiplication carries nothing into the next channel.
    for (int d = 0; d <= band; ++d)
        byDistance[std::size_t(d)] =
            0x010101u * std::uint32_t(static_cast<int>(factor * static_cast<float>(d)));
    // The left band's amounts from its outer edge in: the distance counts from the band's inner edge.
    std::vector<std::uint32_t> leftBand(static_cast<std::size_t>(band));
    for (int x = 0; x < band; ++x)
        leftBand[std::size_t(x)] = byDistance[std::size_t(band - x)];
    // How far a side band is cut back in row y so that it meets the top and bottom bands on a
    // diagonal.
    const auto cornerCut = [&](int y) {
        // For a height of 200 and a band of 40, row 0 is cut by 40, row 39 by 1, rows 40 to 160 by
        // 0 and row 199 by 39. Where the top and bottom bands overlap, this first test wins.
        if (y > height - band)
            return y + band - height;
        return y < band ? band - y : 0;
    };

    // Row by row, every pixel takes the bands in the order right, bottom, left, top (where bands
    // overlap, each clamps before the next), as one pass per band would give it.
    std::uint8_t* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + y * stride);
        const int cut = cornerCut(y);
        // The start and the table offset both move by the cut, so a pixel keeps the amount of its
        // distance from the band's inner edge and the band just begins further out.
        const int rightFrom = width - band + cut;
        if (rightFrom < width)
            PointEffects::Lower(row + rightFrom, byDistance.data() + cut, std::size_t(width - rightFrom));
        // The bottom band narrows towards its inner edge: the last row starts at column 1 with the
        // amount for band - 1, and row height - band starts at column band with amount 0.
        if (y >= height - band) {
            const int from = height - y;
            if (from < width - from)
                PointEffects::Lower(row + from, byDistance[std::size_t(y - (height - band))],
                                    std::size_t(width - 2 * from));
        }
        // In row 0 the cut equals the band, so the left band takes nothing and the whole row is
        // left to the top band.
        if (cut < band)
            PointEffects::Raise(row, leftBand.data(), std::size_t(band - cut));
        // Row y runs from column y to width - y - 1 with the amount for band - y, so row 0 gets
        // the full 128. The second test stops rows whose two ends have met, which would give a
        // zero or negative count.
        if (y < band && y < width - y)
            PointEffects::Raise(row + y, byDistance[std::size_t(band - y)], std::size_t(width - 2 * y));
    }
}
