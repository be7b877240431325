#pragma once

#include "document/PlaketsDoc.h"

#include <memory>

// Puts the element on top of the card, on the side given and with the type code the document
// gives it, and returns it.
inline CElement* AddToCard(CPlaketsDoc& document, std::unique_ptr<CElement> element, std::int32_t side = 1)
{
    element->side = side;
    CPlaketsDoc::AssignTypeCode(element.get());
    document.elements.push_back(std::move(element));
    return document.elements.back().get();
}
