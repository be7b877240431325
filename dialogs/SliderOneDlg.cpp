/*
 * Shows one to three sliders for an image effect and keeps their values in the inherited record.
 * The constructor builds all three rows, and OnInitDialog, which needs the record filled in, hides
 * the unused ones and sets up the rest. Moving a slider updates its label and the record through
 * OnSliderMoved; only a committed move sends the effect to the active view. accept reads the used
 * sliders once more before the dialog closes.
 */
#include "dialogs/SliderOneDlg.h"

#include "dialogs/DataDialog.h"
#include "dialogs/EffectDialogPlacement.h"
#include "dialogs/PageSlider.h"
#include "view/ActiveCardView.h"
#include "view/ViewMessages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int sliderWidth = 220;
// The sliders from the top row down: the second slider lies on top. They are made in this order,
// so the keyboard and assistive tools meet them as the eye does.
constexpr std::array<int, SliderEffectSettings::mostSliders> slidersFromTheTop = {1, 0, 2};

} // namespace

CSliderOneDlg::CSliderOneDlg(QWidget* parent)
    : CDialog(parent)
{
    setObjectName(QStringLiteral("SliderOneDlg"));
    setWindowTitle(QStringLiteral("Image  Edit"));
    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"), this);
    auto* grid = new QGridLayout(settingsBox);
    grid->setColumnStretch(1, 1);
    for (int gridRow = 0; gridRow < mostSliders; ++gridRow) {
        const int index = slidersFromTheTop[std::size_t(gridRow)];
        const QString number = QString::number(index + 1);
        // rows is ordered by slider, not by place on screen: grid row 0 fills rows[1] with title2,
        // slider2 and value2.
        Row& row = rows[std::size_t(index)];
        row.title = new QLabel(QStringLiteral("Title") + number, settingsBox);
        row.title->setObjectName(QStringLiteral("title") + number);
        row.slider = new CPageSlider(CPageSlider::EndKeys::homeToMaximum, settingsBox);
        row.slider->setObjectName(QStringLiteral("slider") + number);
        row.slider->setMinimumWidth(sliderWidth);
        row.title->setBuddy(row.slider);
        row.value = new QLabel(QStringLiteral("val") + number, settingsBox);
        row.value->setObjectName(QStringLiteral("value") + number);
        // A fixed minimum keeps the sliders from changing width as the number goes from, say, 9 to
        // -100.
        row.value->setMinimumWidth(row.value->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
        grid->addWidget(row.title, gridRow, 0);
        grid->addWidget(row.slider, gridRow, 1);
        grid->addWidget(row.value, gridRow, 2);

        connect(row.slider, &QSlider::valueChanged, this,
                [this, index](int position) { OnSliderMoved(index, position); });
        connect(row.slider, &CPageSlider::committed, this, &CSliderOneDlg::SendPreview);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSliderOneDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSliderOneDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settingsBox);
    layout->addWidget(buttons);
}

bool CSliderOneDlg::Run(SliderEffectSettings& settings)
{
    return RunDataDialog<CSliderOneDlg>(settings);
}

void CSliderOneDlg::OnInitDialog()
{
    // rows and sliders hold three entries, so a count of 0 is taken as 1 and one of 7 as 3.
    const int used = std::clamp(sliderCount, 1, int(mostSliders));
    for (int index = 0; index < mostSliders; ++index) {
        const Row& row = rows[std::size_t(index)];
        // With one slider just the middle row shows; with two, the top and middle rows.
        const bool inUse = index < used;
        for (QWidget* control : {static_cast<QWidget*>(row.slider), static_cast<QWidget*>(row.title),
                                 static_cast<QWidget*>(row.value)})
            control->setVisible(inUse);
        if (!inUse)
            continue;
        const SliderParams& setup = sliders[std::size_t(index)];
        setup.ApplyTo(*row.slider);
        row.slider->setAccessibleName(setup.title);
        row.title->setText(setup.title);
        // valueChanged stays silent when the slider already stands at its starting position, so
        // the label cannot be left to OnSliderMoved.
        row.value->setText(QString::number(row.slider->value()));
    }
    PlaceNearCursor(*this);
}

// Returns a reference into params, so assigning to it changes the record.
std::int32_t& CSliderOneDlg::Value(int index)
{
    switch (index) {
    case 0:
        return params.value1;
    case 1:
        return params.value2;
    default:
        return params.value3;
    }
}

void CSliderOneDlg::OnSliderMoved(int index, int position)
{
    rows[std::size_t(index)].value->setText(QString::number(position));
    sliders[std::size_t(index)].position = position;
    Value(index) = position;
}

void CSliderOneDlg::SendPreview()
{
    // Without an active view the preview is skipped.
    if (IViewMessages* view = ActiveCardView::Get())
        view->OnImageEffect(effectId, &params);
}

void CSliderOneDlg::accept()
{
    // A slider that never moved has sent no signal, so its value is fetched here; the values of
    // unused sliders stay as they came in.
    const int used = std::clamp(sliderCount, 1, int(mostSliders));
    for (int index = 0; index < used; ++index)
        Value(index) = rows[std::size_t(index)].slider->value();
    CDialog::accept();
}
