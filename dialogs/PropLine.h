#pragma once

#include "dialogs/PropertyPage.h"
#include "elements/ShadowParams.h"
#include "framework/Colors.h"

#include <array>
#include <cstdint>

class CColorButton;
class CPageEdit;
class CStepSpinBox;
class CTransparencySlider;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The "Line" page, the only page of a straight line: colour, width, style, direction, its four
// edges in the display unit, lock, transparency and shadow. The direction, not the order of the
// edges, says which corners the line joins.
class CPropLine : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr std::int32_t thinnestLine = 1;
    static constexpr std::int32_t widestLine = 30;

    struct Values
    {
        std::int32_t width = 1;
        std::int32_t dashStyle = 0;
        std::int32_t lock = 0;
        std::uint8_t opacity = 255;
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        ARGB color = 0xFF000000;
        std::int32_t direction = 1; // 0 horizontal, 1 vertical, 2 diagonal up, 3 diagonal down
        ShadowParams shadow;
    };

    explicit CPropLine(CModelessPropSheet* sheet);

    void SaveControls() override;
    // Whether the four edge edits describe more than a point; after telling the user when not.
    bool CheckLineRect() const;

    Values values;

protected:
    void LoadControls() override;

private:
    enum Edge
    {
        leftEdge,
        topEdge,
        rightEdge,
        bottomEdge,
    };

    void UpdateLockState();
    void OnWidthStep(int delta);
    void OnEdgeLeft(Edge edge);
    std::int32_t& EdgeValue(Edge edge);

    CColorButton* colorButton;
    CStepSpinBox* widthSpin;
    QComboBox* dashStyle;
    QButtonGroup* directions;
    QGroupBox* positionGroup;
    std::array<CPageEdit*, 4> edges;
    QCheckBox* lockBox;
    QCheckBox* showShadowBox;
    QPushButton* shadowButton;
    CTransparencySlider* transparency;
    QPushButton* applyButton;
};
