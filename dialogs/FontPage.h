#pragma once

#include "dialogs/PropertyPage.h"
#include "framework/Colors.h"
#include "framework/LogFont.h"

// The "Font" page of text elements: the font a text is given and its colour, which the sheet
// loads and applies. Its controls are not built yet.
class CFontPage : public CPropertyPage
{
    Q_OBJECT

public:
    // Without a font the page starts from an empty description.
    CFontPage(CModelessPropSheet* sheet, const LOGFONT* font, ARGB textColor);

    void SetLogFont(const LOGFONT* font);
    // The description of the page's current font.
    const LOGFONT& CurrentLogFont() const { return pageFont; }

    ARGB textColor;

protected:
    void LoadControls() override {}

private:
    LOGFONT pageFont;
};
