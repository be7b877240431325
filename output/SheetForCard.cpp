/*
 * Overwrites only the sheet and card sizes in its own copy; rows, gaps, margins and start cell
 * stay as chosen.
 */
#include "output/SheetForCard.h"

#include "document/PlaketsDoc.h"

SheetLayout SheetForCard(SheetLayout chosen, const CPlaketsDoc& document)
{
    chosen.sheetWidth = document.sheetWidth;
    chosen.sheetHeight = document.sheetHeight;
    chosen.cardWidth = document.cardWidth;
    chosen.cardHeight = document.cardHeight;
    return chosen;
}
