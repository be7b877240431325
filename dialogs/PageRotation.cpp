/*
 * Keeps an edit and a slider on one angle and reports a rotation only when the user commits it.
 * Slider movement is copied into the edit at once, while a typed angle reaches the slider when the
 * edit is left. Setting either control from code commits nothing.
 */
#include "dialogs/PageRotation.h"

#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"

#include <QString>

namespace {
constexpr int tickInterval = 20;
constexpr int pageStep = 20;
constexpr int fullTurn = 360;
} // namespace

CPageRotation::CPageRotation(QWidget* parent)
    : QObject(parent)
    , edit(new CPageEdit(parent))
    , slider(new CPageSlider(CPageSlider::EndKeys::ownEnds, parent))
{
    edit->setObjectName(QStringLiteral("rotation"));
    slider->setObjectName(QStringLiteral("rotationSlider"));
    slider->setAccessibleName(QStringLiteral("Rotation"));
    slider->setRange(-sliderLimit, sliderLimit);
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(1);
    slider->setPageStep(pageStep);

    // The edit follows the slider while it moves; letting go commits.
    connect(slider, &QSlider::sliderMoved, this,
            [this](int position) { edit->ShowText(QString::number(position)); });
    // Keys and the wheel arrive as actions, signalled before value() changes, so the pending
    // sliderPosition() is read.
    connect(slider, &QAbstractSlider::actionTriggered, this,
            [this] { edit->ShowText(QString::number(slider->sliderPosition())); });
    connect(slider, &CPageSlider::committed, this, &CPageRotation::OnSliderReleased);
    connect(edit, &CPageEdit::left, this, &CPageRotation::OnEditLeft);
}

int CPageRotation::SliderAngle(std::int32_t rotation)
{
    if (rotation >= -sliderLimit && rotation <= sliderLimit)
        return rotation;
    // The added turn makes a negative remainder positive: -270 gives 90. 270 lies beyond the limit
    // and becomes -90.
    const int turned = ((rotation % fullTurn) + fullTurn) % fullTurn;
    return turned > sliderLimit ? turned - fullTurn : turned;
}

void CPageRotation::Show(std::int32_t rotation)
{
    slider->setValue(SliderAngle(rotation));
    // The edit keeps the full rotation, such as 270, while the slider stands at -90.
    edit->ShowText(QString::number(rotation));
}

void CPageRotation::OnEditLeft()
{
    const int rotation = edit->TakeRotation();
    slider->setValue(SliderAngle(rotation));
    emit committed(rotation);
}

void CPageRotation::OnSliderReleased(int position)
{
    edit->ShowText(QString::number(position));
    emit committed(position);
}
