#pragma once

#include "dialogs/PropertyPage.h"
#include "elements/ElementType.h"
#include "elements/ShadowParams.h"
#include "framework/Colors.h"

#include <cstdint>

class CColorButton;
class CGradientPatternCbo;
class CStepSpinBox;
class CTransparencySlider;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The "Style" page of shapes and pictures: border colour, width and style, fill colours and
// pattern, no-fill, shadow and transparency. For a free-hand line the fill controls are off (it is
// never filled); for a picture the no-fill and shadow boxes become "Based on Height" and "Based on
// Width", which fix the picture's proportions when the page applies and are never stored in it.
class CPropShape : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr std::int32_t widestBorder = 20;
    // Cookies of the three colour buttons.
    static constexpr int borderCookie = 1;
    static constexpr int fillCookie = 2;
    static constexpr int patternCookie = 3;

    enum class Mode
    {
        shape,
        freehand,
        picture,
    };

    struct Values
    {
        std::int32_t dashStyle = 0;
        std::int32_t noFill = 0; // a picture: "Based on Height"
        std::uint8_t opacity = 255;
        ShadowParams shadow; // a picture: shadowOn is "Based on Width"
        std::int32_t penWidth = 0;
        std::uint16_t typeCode = ElementType::Base;
        ARGB lineColor = 0xFF000000;
        ARGB fillColor = 0xFFFFFFFF;
        ARGB patternColor = 0xFF0000FF;
        std::int32_t fillPattern = 1;
    };

    explicit CPropShape(CModelessPropSheet* sheet);

    Mode CurrentMode() const;
    void SaveControls() override;
    // Shows the wait cursor while the view applies.
    void ApplyPage(int wParam = 0) override;
    // A colour button's notification: the colour goes to the border, fill or pattern colour by the
    // cookie (the default entry giving opaque white), then the page applies.
    void OnColorPicked(COLORREF color, int cookie);

    Values values;

protected:
    void LoadControls() override;

private:
    void ShowMode();
    void UpdateFillControls();
    void DisableFillControls();
    void OnBorderWidthStep(int delta);
    void OnFillOrShadowBoxToggled();

    CColorButton* borderColor;
    CStepSpinBox* borderWidth;
    QComboBox* dashStyle;
    CColorButton* fillColor;
    CColorButton* patternColor;
    CGradientPatternCbo* fillPattern;
    QLabel* aspectLabel;
    QCheckBox* noFillBox;
    QCheckBox* showShadowBox;
    QPushButton* shadowButton;
    CTransparencySlider* transparency;
    QPushButton* applyButton;
};
