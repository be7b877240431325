#include "elements/ShadowParams.h"

#include "elements/Element.h"

ShadowParams ShadowParams::Of(const CElement& element)
{
    return {element.shadowOn, element.shadowColor, element.shadowAlpha,
            element.shadowDx, element.shadowDy,    element.shadowExtra};
}

void ShadowParams::CopyTo(CElement& element) const
{
    element.shadowOn = shadowOn;
    element.shadowColor = shadowColor;
    element.shadowAlpha = shadowAlpha;
    element.shadowDx = shadowDx;
    element.shadowDy = shadowDy;
    element.shadowExtra = shadowExtra;
}
