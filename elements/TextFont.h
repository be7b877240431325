#pragma once

#include "framework/LogFont.h"

#include <QFont>
#include <QPaintDevice>

#include <optional>

// The font a text element draws with, made from its stored description for one paint device:
// lfHeight is the size in points at 100/72 card units per point, whatever the device's
// resolution; a weight of exactly 700 is bold, any other regular; a face that is not installed
// falls back to the generic sans-serif family. No font (nothing to draw) for a size that is not
// positive; sizes above 5000 points draw at 5000.
std::optional<QFont> TextFont(const LOGFONT& logFont, const QPaintDevice& device);
