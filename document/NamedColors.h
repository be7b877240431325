#pragma once

#include "framework/Colors.h"

#include <array>

struct NamedColor
{
    ARGB color;
    const char* name;
};

// The colours every colour combo offers by name, in the order it lists them.
inline constexpr std::array<NamedColor, 10> NamedColors = {{
    {0xFFFFFFFF, "White"},
    {0xFF000000, "Black"},
    {0xFF7F7F7F, "Grey"},
    {0xFFFF0000, "Red"},
    {0xFFFF7F00, "Orange"},
    {0xFFFFFF00, "Yellow"},
    {0xFF00FF00, "Green"},
    {0xFF00FFFF, "Cyan"},
    {0xFF0000FF, "Blue"},
    {0xFFFF00FF, "Fuchsia"},
}};
