#pragma once

#include "elements/EdgeSide.h"
#include "framework/Colors.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <span>

// The pixel algorithms of the picture effects. An engine is made for one picture size and works on
// the width x height area from the top-left corner of the bitmaps it is given. Bitmaps are
// QImage::Format_ARGB32 (or Format_RGB32, which has the same byte layout); a bitmap of another
// format or smaller than that area is left as it is. No operation changes alpha.
class CImageProcessor
{
public:
    CImageProcessor(int width, int height);

    // Copies the width x height area of source into destination.
    void CopyPixels(QImage& destination, const QImage& source) const;

    // Convolution of R, G and B with a size x size kernel (row by row), edge pixels repeated. Works in
    // place: a pixel sees the new values of the pixels before it. Each sum is divided by divisor
    // (not when 0), then bias is added. Only pixels within borderX columns of the left or right edge
    // or borderY rows of the top or bottom edge are processed; -1 means the whole width or height.
    // A kernel whose absolute weights add up to more than InPlaceConvolution::maxWeight does
    // nothing.
    void Convolve(QImage& bitmap, std::span<const int> kernel, int size, int divisor, int bias,
                  int borderX = -1, int borderY = -1) const;
    // A box blur of level 1 to 5 (3 x 3 up to 11 x 11) through Convolve; other levels do nothing.
    void Blur(QImage& bitmap, int level, int borderX = -1, int borderY = -1) const;

    void ToGray(QImage& bitmap) const;
    // Black where the grey value is at most threshold, white elsewhere.
    void ToBlackAndWhite(QImage& bitmap, int threshold) const;
    void Invert(QImage& bitmap) const;
    // Inverts each channel above threshold.
    void Solarize(QImage& bitmap, int threshold) const;
    // Each pixel against the one depth pixels to its lower right (2 to 10), around mid grey.
    void Emboss(QImage& bitmap, int depth, bool grey) const;

    // Amounts of brightness and colour balance run from -250 to 250, contrast from -115 to 115;
    // values beyond are taken as the nearest limit.
    void Brightness(QImage& bitmap, int amount);
    void Contrast(QImage& bitmap, int amount);
    void ColorBalance(QImage& bitmap, int red, int green, int blue) const;
    // Passes R, G and B through the table that Brightness or Contrast filled last.
    void ApplyLookupTable(QImage& bitmap) const;

    // Fades the sides of the EdgeSide mask towards backColor over size percent (0 to 100) of the
    // width or height.
    void FadeEdges(QImage& bitmap, int size, int sides, COLORREF backColor) const;
    // Darkens the right and bottom, lightens the left and top band of size percent (0 to 100) of
    // the shorter side.
    void BevelEdges(QImage& bitmap, int size) const;

private:
    using Table = std::array<std::uint8_t, 256>;

    bool Covers(const QImage& bitmap) const;
    void ApplyTables(QImage& bitmap, const Table& red, const Table& green, const Table& blue) const;

    int width;
    int height;
    Table lookupTable{};
};
