#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

// The hatch styles the fill patterns use, numbered as the stored patterns' hatch brushes were.
enum class HatchStyle : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,
    BackwardDiagonal = 3,
    Cross = 4,
    DiagonalCross = 5,
    Percent05 = 6,
    Percent20 = 8,
    Percent30 = 10,
    DashedHorizontal = 32,
    DashedVertical = 33,
    SmallConfetti = 34,
    ZigZag = 36,
    DiagonalBrick = 38,
    HorizontalBrick = 39,
    Weave = 40,
    Plaid = 41,
    DottedGrid = 43,
    DottedDiamond = 44,
    Shingle = 45,
    Sphere = 47,
    SmallCheckerBoard = 49,
    SolidDiamond = 52,
};

// One 8 x 8 pixel tile of a hatch: the foreground where the style sets a pixel, the background
// elsewhere. Hatches repeat this tile on device pixels, whatever the shape's scale or turn.
class HatchTile
{
public:
    static constexpr int size = 8;

    // One image for each style and pair of colours, so that a PDF file embeds it once however
    // many shapes it fills.
    static QImage Shared(HatchStyle style, const QColor& foreground, const QColor& background);

private:
    static QImage Make(HatchStyle style, const QColor& foreground, const QColor& background);
};
