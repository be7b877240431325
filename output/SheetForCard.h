#pragma once

#include "output/SheetLayout.h"

class CPlaketsDoc;

// The layout chosen for printing and export on the document's sheet, for the document's card: the
// card file keeps the sheet's size, and the card's is its own.
SheetLayout SheetForCard(SheetLayout chosen, const CPlaketsDoc& document);
