#pragma once

#include "output/SheetLayout.h"

#include <QPoint>

// The top-left pixel of the card of a cell on an exported sheet of scale pixels per card unit:
// x = trunc((100 s columnGap + card pixel width) (column - 1) + 100 s leftMargin), y alike with
// the row gap and the top margin, the card's pixel width being trunc(cardWidth s). Margins are
// measured from the sheet's edge.
QPoint SheetCellPixels(const SheetLayout& layout, const SheetLayout::Cell& cell, float scale);
