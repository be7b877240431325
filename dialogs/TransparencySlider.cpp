/*
 * Presents an opacity as its complement on a slider, with the position written below it.
 * ShowOpacity turns an opacity into a position and Opacity turns it back, both by subtracting from
 * 255. Each change of position updates the label through valueChanged, while the slider's
 * committed signal is passed on to the owner.
 */
#include "dialogs/TransparencySlider.h"

#include "dialogs/PageSlider.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {
constexpr int opaque = 255;
constexpr int tickInterval = 20;
constexpr int lineStep = 5;
constexpr int pageStep = 10;
} // namespace

CTransparencySlider::CTransparencySlider(QWidget* parent)
    : QWidget(parent)
    , slider(new CPageSlider(CPageSlider::EndKeys::mirroredAt255, this))
    , value(new QLabel(this))
{
    slider->setObjectName(QStringLiteral("transparency"));
    slider->setRange(0, defaultMaximum);
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(lineStep);
    slider->setPageStep(pageStep);
    slider->setAccessibleName(QStringLiteral("Transparency:"));
    value->setObjectName(QStringLiteral("transparencyValue"));
    value->setAlignment(Qt::AlignCenter);

    auto* caption = new QLabel(QStringLiteral("Transparency:"), this);
    caption->setBuddy(slider);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->addWidget(caption, 0, 0, 1, 3);
    layout->addWidget(slider, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Min"), this), 2, 0, Qt::AlignLeft);
    layout->addWidget(value, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Max"), this), 2, 2, Qt::AlignRight);

    // The label follows every move; only letting go commits.
    connect(slider, &QSlider::valueChanged, this, &CTransparencySlider::ShowPosition);
    connect(slider, &CPageSlider::committed, this, &CTransparencySlider::committed);
    // Writes the first "(0)", since no valueChanged has reached the label yet.
    ShowPosition(slider->value());
}

void CTransparencySlider::SetMaximum(int maximum)
{
    // Has to come before ShowOpacity where positions above 250 are wanted, because the clamp there
    // uses the maximum of that moment.
    slider->setMaximum(maximum);
}

void CTransparencySlider::ShowOpacity(int opacity)
{
    // Opacity 200 gives position 55. Opacity 0 would give 255, which a maximum of 250 cuts to 250,
    // and Opacity then returns 5.
    const int position = std::clamp(opaque - opacity, slider->minimum(), slider->maximum());
    slider->setValue(position);
    // setValue signals only a position that differs from the present one, so the label is also
    // written directly.
    ShowPosition(position);
}

std::uint8_t CTransparencySlider::Opacity() const
{
    // Fits in a byte as long as the slider's range stays within 0 to 255.
    return static_cast<std::uint8_t>(opaque - slider->value());
}

int CTransparencySlider::Position() const
{
    return slider->value();
}

void CTransparencySlider::ShowPosition(int position)
{
    value->setText(QStringLiteral("(%1)").arg(position));
}
