#pragma once

#include "output/PaperStockLayout.h"

// What the layout edit dialog is given and gives back (ModalDialog<PrintLayoutFields>): one
// layout, its decimals in the display unit when the dialog opens and in inches after OK.
struct PrintLayoutFields : PaperStockLayout
{
    int unit = 0;    // 1 centimetres, else inches
    int upright = 0; // 1 for an upright card: the captions name the turned fields
};
