#include "dialogs/FontPage.h"

CFontPage::CFontPage(CModelessPropSheet* sheet, const LOGFONT* font, ARGB textColor)
    : CPropertyPage(QStringLiteral("Font"), sheet)
    , textColor(textColor)
{
    setObjectName(QStringLiteral("FontPage"));
    SetLogFont(font);
}

void CFontPage::SetLogFont(const LOGFONT* font)
{
    pageFont = font ? *font : LOGFONT{};
}
