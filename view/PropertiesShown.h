#pragma once

#include "framework/Rect.h"

#include <cstdint>

class CElement;

// What the properties pane was last given by a card view: the element (null for the blank page),
// the side it was on and the geometry its pages show. The view loads the pages again when what is
// true now differs, so the pane never edits an element that has moved, left the selection or
// lies on the side no longer shown.
struct PropertiesShown
{
    const CElement* element = nullptr;
    std::uint16_t typeCode = 0;
    std::int32_t side = 0;
    Rect rect;
    std::int32_t rotation = 0;
    std::int32_t locked = 0;

    static PropertiesShown Of(const CElement* element, std::int32_t side);
    // The same element of the same kind on the same side, its pages already shown.
    bool SamePages(const PropertiesShown& other) const
    {
        return element == other.element && typeCode == other.typeCode && side == other.side;
    }
    bool operator==(const PropertiesShown&) const = default;
};
