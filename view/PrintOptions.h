#pragma once

#include <cstdint>

// What the print options dialog is given and gives back (ModalDialog<PrintOptions>): the sheet
// layout, where printing starts, the side and the marks. The printing command runs it, and the
// export options dialog runs it in its reduced form (callerId exportCaller) to choose the layout
// of a sheet export.
struct PrintOptions
{
    static constexpr int exportCaller = 320;

    int callerId = 0;
    int unit = 0;         // 1 centimetres, else inches
    int pagesToPrint = 1; // sheets
    // In: cards down and across, counted from 1. Out: the index of the entry chosen, one less.
    int rows = 1;
    int columns = 1;
    int startRow = 1; // first row and column used on the first sheet, from 1
    int startColumn = 1;
    float rowGap = 0.0f; // in the display unit
    float columnGap = 0.0f;
    float topMargin = 0.0f;
    float leftMargin = 0.0f;
    bool cropMarks = false;
    bool cornerMarks = false;
    int sideToPrint = 1; // out: 1 front, 2 back, -1 both sides
    // In: the document's card and sheet size. Out: those of the layout applied. 1/100 inch.
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    std::int32_t sheetWidth = 0;
    std::int32_t sheetHeight = 0;
};
