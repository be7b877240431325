#pragma once

#include "dialogs/PropertyPage.h"
#include "elements/ElementType.h"
#include "elements/ShadowParams.h"

#include <cstdint>
#include <string>

// The "Text" page of text elements: its page values, which the sheet loads and applies. Its
// controls are not built yet.
class CPropText : public CPropertyPage
{
    Q_OBJECT

public:
    struct Values
    {
        std::uint16_t typeCode = ElementType::Base; // 115 once a text was loaded
        std::string text;                           // cp1252
        std::int32_t rotationEdit = 0;              // written first, then overwritten
        std::int32_t vAlign = 1;
        std::int32_t hAlign = 1;
        std::int32_t verticalText = 0;
        std::int32_t lock = 0;
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint8_t opacity = 255;
        std::int32_t rotationSlider = 0; // the rotation that stays
        ShadowParams shadow;
    };

    explicit CPropText(CModelessPropSheet* sheet);

    Values values;

protected:
    void LoadControls() override {}
};
