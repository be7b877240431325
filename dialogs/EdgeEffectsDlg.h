#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/EdgeEffectSettings.h"

class CColorButton;
class CPageSlider;
class QCheckBox;
class QLabel;

// The dialog of an edge effect: its size, the sides it treats, the colour left around the picture
// and a shadow. It previews the effect on the active card view's picture as soon as it opens and
// after every change (a slider released, a box clicked, a colour picked); OK hands the settings
// back in the record. Beveled edges take neither sides, colour nor shadow, and fading no shadow.
class CEdgeEffectsDlg : public CDialog, public EdgeEffectSettings
{
    Q_OBJECT

public:
    explicit CEdgeEffectsDlg(QWidget* parent = nullptr);

    // The dialog on the record, modally; true and the values taken on OK.
    static bool Run(EdgeEffectSettings& settings);

protected:
    void OnInitDialog() override;

private:
    // The record takes the controls' settings, and the picture shows them.
    void SendSettings();
    void SendPreview();
    void OnColorPicked(COLORREF color);

    QLabel* titleLabel;
    CPageSlider* sizeSlider;
    QLabel* sizeValue;
    QCheckBox* topBox;
    QCheckBox* leftBox;
    QCheckBox* rightBox;
    QCheckBox* bottomBox;
    QCheckBox* shadowBox;
    CColorButton* backColorButton;
};
