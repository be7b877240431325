#include "elements/Text.h"

const CRuntimeClass CText::runtimeClass = CRuntimeClass::Of<CText>("CText");

namespace {

constexpr std::uint8_t swissFamily = 0x20;
constexpr std::int32_t normalWeight = 400;

} // namespace

CText::CText()
{
    font = DefaultFont();
}

CText::CText(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Text)
{
    font = DefaultFont();
    hAlign = 0;
    vAlign = 0;
    shadowDx = 2;
    shadowDy = 2;
}

std::unique_ptr<CElement> CText::Clone() const
{
    auto clone = CloneAttributes(*this);
    clone->font = font;
    return clone;
}

LOGFONT CText::DefaultFont()
{
    LOGFONT defaultFont;
    defaultFont.lfHeight = 12;
    defaultFont.lfWeight = normalWeight;
    defaultFont.lfPitchAndFamily = swissFamily;
    defaultFont.SetFaceName("Arial Narrow");
    return defaultFont;
}
