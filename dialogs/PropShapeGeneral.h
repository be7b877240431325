#pragma once

#include "dialogs/PropertyPage.h"

#include <cstdint>
#include <string>

class CPageEdit;
class CPageRotation;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The "Size & Pos" page of shapes and pictures: position and size in the display unit, rotation
// (edit and slider), lock, and a picture's size in pixels.
class CPropShapeGeneral : public CPropertyPage
{
    Q_OBJECT

public:
    struct Values
    {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t rotationSlider = 0; // the rotation that stays
        std::int32_t rotationEdit = 0;   // written first, then overwritten by the slider value
        std::int32_t lock = 0;
        std::string actualSize; // "Actual Size: W x H Pixels" for a picture
    };

    explicit CPropShapeGeneral(CModelessPropSheet* sheet);

    void SaveControls() override;

    Values values;

protected:
    void LoadControls() override;

private:
    void UpdateLockState();
    void OnPositionLeft(CPageEdit* edit, std::int32_t& value);
    void OnSizeLeft(CPageEdit* edit, std::int32_t& value);
    void OnRotationCommitted(int degrees);

    QGroupBox* geometryGroup;
    QLabel* unitHint;
    CPageEdit* leftEdit;
    CPageEdit* topEdit;
    CPageEdit* widthEdit;
    CPageEdit* heightEdit;
    CPageRotation* rotation;
    QCheckBox* lockBox;
    QLabel* actualSize;
    QPushButton* applyButton;
};
