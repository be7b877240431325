#pragma once

#include "framework/Colors.h"

// The record of the system's colour dialog, run through ModalDialog<ColorDialogChoice>: the colour
// it opens with and, after OK, the colour chosen.
struct ColorDialogChoice
{
    COLORREF color = 0;
};
