/*
 * Keeps both the rectangles and their running union, so Region can choose either without another
 * pass.
 */
#include "view/RepaintArea.h"

namespace {

constexpr std::size_t mostSeparatePlaces = 32;

} // namespace

void CRepaintArea::Add(const QRect& pixels)
{
    if (pixels.isEmpty())
        return;
    places.push_back(pixels);
    bounds = bounds.united(pixels);
}

QRegion CRepaintArea::Region() const
{
    // Exactly 32 rectangles still give a precise region; repeated ones count too.
    if (places.size() > mostSeparatePlaces)
        return QRegion(bounds);
    QRegion region;
    for (const QRect& place : places)
        region += place;
    return region;
}
