#pragma once

#include <QObject>

#include <cstdint>

class CPageEdit;
class CPageSlider;
class QWidget;

// The rotation controls of the Size & Pos and Text pages: an edit and a slider from -180 to 180
// degrees that show the same angle. The edit follows the slider while it moves; leaving the edit
// with a new text, or letting go of the slider at a new position, commits the rotation. A
// rotation beyond the slider's range shows on the slider at the same angle within it.
class CPageRotation : public QObject
{
    Q_OBJECT

public:
    static constexpr int sliderLimit = 180;

    // The edit and the slider become children of parent; the page lays them out.
    explicit CPageRotation(QWidget* parent);

    CPageEdit* Edit() const { return edit; }
    CPageSlider* Slider() const { return slider; }

    // Both controls show the rotation, without committing it.
    void Show(std::int32_t rotation);

    // The angle within the slider's range that a rotation shows as.
    static int SliderAngle(std::int32_t rotation);

signals:
    void committed(int rotation);

private:
    void OnEditLeft();
    void OnSliderReleased(int position);

    CPageEdit* edit;
    CPageSlider* slider;
};
