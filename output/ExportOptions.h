#pragma once

#include "output/SheetLayout.h"

#include <QString>

#include <cstdint>

// What the export options dialog is given and gives back (ModalDialog<ExportOptions>): the file,
// its type, the resolution, the sides, one card or a sheet, and the sheet's layout.
struct ExportOptions
{
    // In and out: the sheet layout, with the document's card and sheet. An export fills every
    // cell: the start cell is kept for printing.
    SheetLayout sheetLayout;
    std::uint8_t unit = 0; // the display unit: 1 centimetres, else inches

    // In, and changed by the file chosen: "pdf", "bmp", "jpg", "jpeg", "gif", "png" or "tif".
    QString fileType;
    QString filePath;
    std::int32_t sides = 1; // in: 2 for a card with a back side

    // Out.
    std::int32_t oneCard = 0;   // 1 one card, 0 a sheet of cards
    std::int32_t isImage = 0;   // 1 picture files, 0 a PDF
    std::int32_t bothSides = 0; // 1 every side, 0 the side being edited
    float dpiFactor = 3.0f;     // dots per inch / 100: pixels per card unit, 1 to 6
};
