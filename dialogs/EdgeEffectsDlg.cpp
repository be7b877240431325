/*
 * Lets the user tune an edge effect while the active card view previews it. RunDataDialog copies
 * the caller's record into the dialog's own base, exec reaches OnInitDialog, and that loads the
 * controls and sends the first preview. From then on a toggled box or a picked colour goes through
 * SendSettings, which rebuilds params from the controls, while the slider updates params as it
 * moves and sends only when it commits. The record goes back to the caller on OK alone.
 */
#include "dialogs/EdgeEffectsDlg.h"

#include "dialogs/ColorButton.h"
#include "dialogs/DataDialog.h"
#include "dialogs/EffectDialogPlacement.h"
#include "dialogs/PageSlider.h"
#include "elements/ImageEffectId.h"
#include "view/ActiveCardView.h"
#include "view/ViewMessages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr int sliderWidth = 180;

QCheckBox* MakeBox(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

CEdgeEffectsDlg::CEdgeEffectsDlg(QWidget* parent)
    : CDialog(parent)
    , titleLabel(new QLabel(this))
    , sizeSlider(new CPageSlider(CPageSlider::EndKeys::homeToMaximum, this))
    , sizeValue(new QLabel(this))
{
    setObjectName(QStringLiteral("EdgeEffectsDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    titleLabel->setObjectName(QStringLiteral("title"));
    sizeSlider->setObjectName(QStringLiteral("size"));
    sizeSlider->setAccessibleName(QStringLiteral("Size:"));
    sizeSlider->setMinimumWidth(sliderWidth);
    sizeValue->setObjectName(QStringLiteral("sizeValue"));
    // Room for three digits keeps the slider from changing length as the number grows from 9 to
    // 100.
    sizeValue->setMinimumWidth(sizeValue->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    auto* sizeCaption = new QLabel(QStringLiteral("Size:"), this);
    sizeCaption->setBuddy(sizeSlider);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(sizeSlider, 1);
    sizeRow->addWidget(sizeValue);

    // The side boxes lie as a cross, each at its side.
    auto* sides = new QGroupBox(QStringLiteral("Apply To:"), this);
    topBox = MakeBox(QStringLiteral("Top"), "top", sides);
    leftBox = MakeBox(QStringLiteral("Left"), "left", sides);
    rightBox = MakeBox(QStringLiteral("Right"), "right", sides);
    bottomBox = MakeBox(QStringLiteral("Bottom"), "bottom", sides);
    auto* cross = new QGridLayout(sides);
    cross->addWidget(topBox, 0, 1);
    cross->addWidget(leftBox, 1, 0);
    cross->addWidget(rightBox, 1, 2);
    cross->addWidget(bottomBox, 2, 1);

    shadowBox = MakeBox(QStringLiteral("Shadow"), "shadow", this);
    backColorButton = new CColorButton(QStringLiteral("Back Color:"), this);
    backColorButton->setObjectName(QStringLiteral("backColor"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addLayout(sizeRow);
    layout->addWidget(sides);
    layout->addWidget(shadowBox);
    layout->addWidget(backColorButton);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CEdgeEffectsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CEdgeEffectsDlg::reject);
    // Toggled rather than clicked: a screen reader's press toggles a check box.
    for (QCheckBox* box : {topBox, leftBox, rightBox, bottomBox, shadowBox})
        connect(box, &QCheckBox::toggled, this, &CEdgeEffectsDlg::SendSettings);
    connect(backColorButton, &CColorButton::colorChangedFinally, this,
            [this](COLORREF color, int) { OnColorPicked(color); });
    // Moving updates the label and the record without a preview; slider.position goes back to the
    // caller with the rest on OK.
    connect(sizeSlider, &QSlider::valueChanged, this, [this](int position) {
        sizeValue->setText(QString::number(position));
        slider.position = position;
        params.value1 = position;
    });
    // params already holds the new position here, so the preview can go out without reading the
    // controls again.
    connect(sizeSlider, &CPageSlider::committed, this, &CEdgeEffectsDlg::SendPreview);
}

bool CEdgeEffectsDlg::Run(EdgeEffectSettings& settings)
{
    // The constructor takes no record, so RunDataDialog assigns it after construction and before
    // exec; code that needs the caller's effectId, slider or backColor belongs in OnInitDialog,
    // not in the constructor.
    return RunDataDialog<CEdgeEffectsDlg>(settings);
}

void CEdgeEffectsDlg::OnInitDialog()
{
    backColorButton->SetColor(backColor);
    slider.ApplyTo(*sizeSlider);
    titleLabel->setText(slider.title + QStringLiteral(" Edge Setting:"));
    // Set by hand because valueChanged stays silent when the slider already stands at the loaded
    // value.
    sizeValue->setText(QString::number(sizeSlider->value()));
    // Disabled boxes still get checked below, so a beveled edge is sent with all four sides as 1
    // and the shadow as 0.
    const bool beveled = effectId == EFFECT_BEVELED_EDGES;
    for (QWidget* control :
         std::initializer_list<QWidget*>{backColorButton, topBox, leftBox, rightBox, bottomBox})
        control->setEnabled(!beveled);
    shadowBox->setEnabled(!beveled && effectId != EFFECT_FADE_EDGES);
    for (QCheckBox* box : {topBox, leftBox, rightBox, bottomBox}) {
        // Without the blocker each setChecked would fire toggled and send a preview of half-set
        // sides; SendSettings below sends one for all.
        const QSignalBlocker quiet(box);
        box->setChecked(true);
    }
    PlaceNearCursor(*this);
    SendSettings();
}

void CEdgeEffectsDlg::SendSettings()
{
    params.effectId = effectId;
    params.value1 = sizeSlider->value();
    params.sideLeft = leftBox->isChecked() ? 1 : 0;
    params.sideTop = topBox->isChecked() ? 1 : 0;
    params.sideRight = rightBox->isChecked() ? 1 : 0;
    params.sideBottom = bottomBox->isChecked() ? 1 : 0;
    params.shadow = shadowBox->isChecked() ? 1 : 0;
    params.backColor = backColor;
    SendPreview();
}

void CEdgeEffectsDlg::SendPreview()
{
    // With no active card view the dialog still works, only without a preview.
    if (IViewMessages* view = ActiveCardView::Get())
        view->OnImageEffect(effectId, &params);
}

void CEdgeEffectsDlg::OnColorPicked(COLORREF color)
{
    // The default entry of a button without a default colour keeps the colour there is.
    if (color != CColorButton::noColor)
        backColor = color;
    // Shown again in either case, so the button returns to the kept colour after the default
    // entry.
    backColorButton->SetColor(backColor);
    SendSettings();
}
