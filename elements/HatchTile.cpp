/*
 * Turns a hatch style and two colours into a small image and keeps the images already made. Shared
 * looks the combination up in a map and calls Make on a miss; Make expands the row bytes that Rows
 * gives for the style into pixels. The map and its mutex belong to the process, so callers on
 * different threads share the same tiles.
 */
#include "elements/HatchTile.h"

#include <array>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// Eight rows of eight pixels each, the leftmost pixel in the high bit.
using TileRows = std::array<std::uint8_t, HatchTile::size>;

TileRows Rows(HatchStyle style)
{
    // There is no default case, so a compiler can warn about an enumerator that has no rows.
    switch (style) {
    case HatchStyle::Horizontal:
        return {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    case HatchStyle::Vertical:
        return {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
    case HatchStyle::ForwardDiagonal:
        return {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    case HatchStyle::BackwardDiagonal:
        return {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    case HatchStyle::Cross:
        return {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
    case HatchStyle::DiagonalCross:
        return {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    case HatchStyle::Percent05:
        return {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00};
    case HatchStyle::Percent20:
        return {0x88, 0x20, 0x88, 0x02, 0x88, 0x20, 0x88, 0x02};
    case HatchStyle::Percent30:
        return {0x88, 0x54, 0x22, 0x45, 0x88, 0x54, 0x22, 0x45};
    case HatchStyle::DashedHorizontal:
        return {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00};
    case HatchStyle::DashedVertical:
        return {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08};
    case HatchStyle::SmallConfetti:
        return {0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04};
    case HatchStyle::ZigZag:
        return {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18};
    case HatchStyle::DiagonalBrick:
        return {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81};
    case HatchStyle::HorizontalBrick:
        return {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
    case HatchStyle::Weave:
        return {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51};
    case HatchStyle::Plaid:
        return {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0};
    case HatchStyle::DottedGrid:
        return {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00};
    case HatchStyle::DottedDiamond:
        return {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00};
    case HatchStyle::Shingle:
        return {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01};
    case HatchStyle::Sphere:
        return {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8};
    case HatchStyle::SmallCheckerBoard:
        return {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33};
    case HatchStyle::SolidDiamond:
        return {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00};
    }
    // A value outside the enumerators gives eight zero rows, and so a tile wholly in the
    // background colour.
    return {};
}

} // namespace

QImage HatchTile::Make(HatchStyle style, const QColor& foreground, const QColor& background)
{
    // The tile's format holds premultiplied pixels, so the colours are converted before they are
    // written: red at alpha 128, 0x80FF0000, becomes 0x80800000.
    const QRgb set = qPremultiply(foreground.rgba());
    const QRgb clear = qPremultiply(background.rgba());
    const TileRows rows = Rows(style);
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        // Column 0 shifts by 7 and so tests the high bit; column 7 shifts by 0 and tests the low
        // one.
        for (int x = 0; x < size; ++x)
            line[x] = (rows[std::size_t(y)] >> (size - 1 - x) & 1) != 0 ? set : clear;
    }
    return tile;
}

QImage HatchTile::Shared(HatchStyle style, const QColor& foreground, const QColor& background)
{
    // Bounded: a card uses a few dozen, and one made again costs little.
    constexpr std::size_t mostKept = 256;
    using Key = std::tuple<HatchStyle, QRgb, QRgb>;
    static std::mutex guard;
    static std::map<Key, QImage> kept;
    // Both colours are keyed by their 8-bit ARGB values, the same values Make paints with, so
    // colours that share a key also give identical tiles.
    const Key key{style, foreground.rgba(), background.rgba()};
    // Held while a missing tile is made, so two threads asking for the same one cannot both build
    // it.
    const std::lock_guard lock(guard);
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // A full map is emptied as a whole before the new tile goes in. Images returned earlier stay
    // valid, because a QImage copy shares ownership of its pixels.
    if (kept.size() >= mostKept)
        kept.clear();
    return kept.emplace(key, Make(style, foreground, background)).first->second;
}
