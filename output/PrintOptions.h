#pragma once

#include "output/PrintChoices.h"
#include "output/SheetLayout.h"

// What the print options dialog is given and gives back (ModalDialog<PrintOptions>): the sheet
// layout, where printing starts, the side and the marks. The printing command runs it, and the
// export options dialog runs it in its reduced form (callerId exportCaller) to choose the layout
// of a sheet export; both through RunLayoutDialog.
struct PrintOptions : PrintChoices
{
    static constexpr int exportCaller = 320;

    int callerId = 0;
    int unit = 0; // the display unit the dialog shows: 1 centimetres, else inches
    // In: the layout with the document's card and sheet. Out: the layout chosen, with the card and
    // sheet of the paper stock applied.
    SheetLayout sheetLayout;
};
