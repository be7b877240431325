#include "elements/TextFont.h"

#include "elements/AllocWideString.h"

#include <algorithm>

namespace {

constexpr double cardUnitsPerPoint = 100.0 / 72.0;
constexpr std::int32_t boldWeight = 700;
// Drawn no larger than 70 inches, several diagonals of the largest sheet: a bigger stored size
// shows a fragment of one glyph anyway, and font engines slow down or give up at such sizes.
constexpr std::int32_t largestDrawnHeight = 5000;

} // namespace

std::optional<QFont> TextFont(const LOGFONT& logFont, const QPaintDevice& device)
{
    if (logFont.lfHeight <= 0)
        return std::nullopt;
    QFont font(AllocWideString(logFont.FaceName()));
    font.setStyleHint(QFont::SansSerif);
    // Unhinted metrics scale linearly, so a text wraps the same at every zoom and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The device turns points into pixels at its own resolution; this size gives 100/72 of the
    // painter's units per point on any device.
    const std::int32_t height = std::min(logFont.lfHeight, largestDrawnHeight);
    font.setPointSizeF(height * cardUnitsPerPoint * 72.0 / device.logicalDpiY());
    // Bold is the one weight the Bold command and the Font page store; a card file holding any
    // other weight, heavier ones included, draws it regular.
    font.setBold(logFont.lfWeight == boldWeight);
    font.setItalic(logFont.lfItalic == 1);
    font.setUnderline(logFont.lfUnderline == 1);
    font.setStrikeOut(logFont.lfStrikeOut == 1);
    return font;
}
