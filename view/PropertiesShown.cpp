/*
 * Copies the element's state by value, so later changes to it show up in a comparison; without an
 * element, only the side differs from the defaults.
 */
#include "view/PropertiesShown.h"

#include "elements/Element.h"

PropertiesShown PropertiesShown::Of(const CElement* element, std::int32_t side)
{
    PropertiesShown shown;
    shown.element = element;
    shown.side = side;
    if (element) {
        shown.typeCode = element->typeCode;
        shown.rect = element->GetRect();
        shown.rotation = element->rotation;
        shown.locked = element->locked;
    }
    return shown;
}
