#pragma once

#include "dialogs/PropertyPage.h"
#include "elements/ElementType.h"
#include "elements/ShadowParams.h"

#include <array>
#include <cstdint>
#include <string>

class CPageEdit;
class CPageRotation;
class CTextBox;
class CTransparencySlider;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The "Text" page of text elements: the text itself, which applies on every keystroke, its
// alignments, vertical placement, position and size in the display unit, rotation, transparency,
// shadow and lock, and the symbol dialog. While the text is placed vertically the two alignment
// groups swap their captions: the group that holds the vertical alignment then reads as the
// horizontal one, and the other way round.
class CPropText : public CPropertyPage
{
    Q_OBJECT

public:
    struct Values
    {
        std::uint16_t typeCode = ElementType::Base; // 115 once a text was loaded
        std::string text;                           // cp1252, lines joined by "\r\n"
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

    void SaveControls() override;

    Values values;

protected:
    void LoadControls() override;

private:
    struct AlignGroup
    {
        QGroupBox* box;
        QButtonGroup* buttons;
        std::array<QRadioButton*, 3> radios;
    };

    AlignGroup MakeAlignGroup(const char* name);
    // The captions for vertical text (swapped) or the template's.
    void ShowAlignCaptions(bool swapped);
    void UpdateLockState();
    void AddSymbols();

    CTextBox* textEdit;
    QPushButton* symbolsButton;
    AlignGroup vAlignGroup; // holds the vertical alignment, whatever it reads
    AlignGroup hAlignGroup;
    QCheckBox* verticalBox;
    QGroupBox* geometryGroup;
    CPageEdit* leftEdit;
    CPageEdit* topEdit;
    CPageEdit* widthEdit;
    CPageEdit* heightEdit;
    CPageRotation* rotation;
    CTransparencySlider* transparency;
    QCheckBox* showShadowBox;
    QPushButton* shadowButton;
    QCheckBox* lockBox;
    QPushButton* applyButton;
    bool captionsSwapped = false;
};
