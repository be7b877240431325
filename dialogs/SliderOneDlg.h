#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/SliderEffectSettings.h"

#include <array>

class CPageSlider;
class QLabel;

// "Image  Edit": one to three sliders that set an image effect's values (the Color Balance
// dialog's sliders red, green and blue lie in the middle, top and bottom rows). Each slider
// released, by mouse or keyboard, previews the effect on the active card view's picture; OK hands
// the positions back in the record.
class CSliderOneDlg : public CDialog, public SliderEffectSettings
{
    Q_OBJECT

public:
    explicit CSliderOneDlg(QWidget* parent = nullptr);

    // The dialog on the record, modally; true and the values taken on OK.
    static bool Run(SliderEffectSettings& settings);

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    struct Row
    {
        CPageSlider* slider;
        QLabel* title;
        QLabel* value;
    };

    void OnSliderMoved(int index, int position);
    void SendPreview();
    std::int32_t& Value(int index);

    std::array<Row, mostSliders> rows;
};
