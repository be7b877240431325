#pragma once

#include "framework/Colors.h"

class QWidget;

// What the options page needs of a colour chooser: a control that shows a colour and hands back
// the one the user chose. The program's colour combo serves behind it.
class IColorChooser
{
public:
    virtual ~IColorChooser() = default;

    virtual QWidget& Control() = 0;
    // Shows the colour: the named colour that equals it in all four bytes, or else the custom
    // entry, which then holds it.
    virtual void LoadColor(ARGB color) = 0;
    // The colour shown, opaque.
    virtual ARGB SelectedColor() const = 0;

    // A new chooser whose control is a child of parent, which owns it.
    static IColorChooser& Create(QWidget& parent);
};
