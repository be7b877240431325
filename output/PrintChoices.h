#pragma once

// What a print job prints beyond the sheet layout: the sheets, the marks and the side. Printing
// keeps them from one job to the next; the print options dialog changes them.
struct PrintChoices
{
    int pagesToPrint = 1; // sheets
    bool cropMarks = false;
    bool cornerMarks = false;
    int sideToPrint = 1; // 1 front, 2 back, -1 both sides
};
