#pragma once

#include "dialogs/ShadowSettings.h"
#include "framework/Colors.h"

#include <QDialog>

class CColorButton;
class CShadowPreview;
class CStepSpinBox;
class CTransparencySlider;
class QCheckBox;

// "Shadow Settings": the colour, transparency and depths of a shadow, with a preview, and whether
// they go to every object. The record's members are the dialog's values; shadowOn and shadowExtra
// pass through unchanged.
class CShadowDlg : public QDialog, public ShadowSettings
{
    Q_OBJECT

public:
    static constexpr int largestDepth = 30;

    explicit CShadowDlg(const ShadowSettings& settings, QWidget* parent = nullptr);

    // The dialog on the record, modally; true and the values taken on OK.
    static bool Run(ShadowSettings& settings);

    void accept() override;

private:
    void OnColorPicked(COLORREF color);
    // A depth stored beyond plus or minus 30 shows as it is; from there the arrows only move it
    // back towards that range, a step at a time.
    static void ShowDepth(CStepSpinBox* shown, std::int32_t depth);
    void StepDepth(std::int32_t& depth, CStepSpinBox* shown, int delta);

    CColorButton* colorButton;
    CTransparencySlider* transparency;
    CStepSpinBox* horizontalDepth;
    CStepSpinBox* verticalDepth;
    CShadowPreview* preview;
    QCheckBox* applyToAllBox;
    int openedPosition = 0;
};
