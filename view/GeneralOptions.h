#pragma once

#include "framework/Colors.h"

#include <QString>

#include <cstdint>

// What the Options sheet's one page shows and gives back; the view fills it before the sheet runs
// (ModalDialog<GeneralOptions>) and reads it after OK.
struct GeneralOptions
{
    ARGB gridColor = 0xFF000000;
    ARGB backgroundColor = 0xFF000000; // of the card side being edited
    std::int32_t showGrid = 0;
    std::int32_t innerBorder = 0;
    QString gridSize = QStringLiteral("40"); // decimal text, as the grid size list holds it
    std::int32_t gridStyle = 0;              // 0 dotted, 1 solid
    std::int32_t unitType = 0;               // 0 inches, 1 centimetres
    std::int32_t showTip = 0;
};
