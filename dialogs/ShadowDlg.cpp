/*
 * Edits a copy of a shadow record and shows each colour, depth or committed transparency change in
 * the preview at once. The constructor loads the controls from the inherited params, and the
 * signal handlers write back to the same params before redrawing, so the record rather than the
 * widgets is what the preview shows. accept then adds what the handlers may not have caught: the
 * final slider position and the check box.
 */
#include "dialogs/ShadowDlg.h"

#include "dialogs/ColorButton.h"
#include "dialogs/DataDialog.h"
#include "dialogs/ShadowPreview.h"
#include "dialogs/StepSpinBox.h"
#include "dialogs/TransparencySlider.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr COLORREF defaultShadowColor = 0x000000;
// The slider position counts transparency, so position 55 stands for alpha 200 and position 0 for
// 255.
constexpr int opaque = 255;
} // namespace

CShadowDlg::CShadowDlg(const ShadowSettings& settings, QWidget* parent)
    : QDialog(parent)
    , ShadowSettings(settings)
    , colorButton(new CColorButton(QStringLiteral("Shadow Color:"), this))
    , transparency(new CTransparencySlider(this))
    , horizontalDepth(new CStepSpinBox(-largestDepth, largestDepth, this))
    , verticalDepth(new CStepSpinBox(-largestDepth, largestDepth, this))
    , preview(new CShadowPreview(this))
    , applyToAllBox(new QCheckBox(QStringLiteral("Apply this to all objects"), this))
{
    setObjectName(QStringLiteral("ShadowDlg"));
    setWindowTitle(QStringLiteral("Shadow Settings"));
    // The box opens unticked, so a 1 left in the record from an earlier run is cleared too.
    applyToAll = 0;

    colorButton->setObjectName(QStringLiteral("shadowColor"));
    colorButton->SetDefaultColor(defaultShadowColor);
    colorButton->SetColor(params.shadowColor);
    transparency->ShowOpacity(params.shadowAlpha);
    // Read after ShowOpacity has moved the slider; taken earlier, accept could see a difference
    // the user never made.
    openedPosition = transparency->Position();
    horizontalDepth->setObjectName(QStringLiteral("horizontalDepth"));
    verticalDepth->setObjectName(QStringLiteral("verticalDepth"));
    ShowDepth(horizontalDepth, params.shadowDx);
    ShowDepth(verticalDepth, params.shadowDy);
    applyToAllBox->setObjectName(QStringLiteral("applyToAll"));
    preview->Show(params);

    auto* depths = new QFormLayout;
    depths->addRow(QStringLiteral("Horizontal Depth"), horizontalDepth);
    depths->addRow(QStringLiteral("Vertical Depth"), verticalDepth);
    auto* previewBox = new QGroupBox(QStringLiteral("Preview"), this);
    previewBox->setObjectName(QStringLiteral("previewBox"));
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colorButton);
    layout->addWidget(transparency);
    layout->addLayout(depths);
    layout->addWidget(previewBox);
    layout->addWidget(applyToAllBox);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CShadowDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CShadowDlg::reject);
    connect(colorButton, &CColorButton::colorChangedFinally, this,
            [this](COLORREF color, int) { OnColorPicked(color); });
    connect(transparency, &CTransparencySlider::committed, this, [this] {
        params.shadowAlpha = transparency->Opacity();
        preview->Show(params);
    });
    connect(horizontalDepth, &CStepSpinBox::stepped, this,
            [this](int delta) { StepDepth(params.shadowDx, horizontalDepth, delta); });
    connect(verticalDepth, &CStepSpinBox::stepped, this,
            [this](int delta) { StepDepth(params.shadowDy, verticalDepth, delta); });
}

bool CShadowDlg::Run(ShadowSettings& settings)
{
    return RunDataDialog<CShadowDlg>(settings);
}

void CShadowDlg::OnColorPicked(COLORREF color)
{
    // noColor is not stored as a colour: it falls back to black, and the button is then set to
    // what was stored.
    params.shadowColor = color == CColorButton::noColor ? defaultShadowColor : color;
    colorButton->SetColor(params.shadowColor);
    preview->Show(params);
}

void CShadowDlg::ShowDepth(CStepSpinBox* shown, std::int32_t depth)
{
    // The range stretches to take in a stored depth beyond the limit: 45 gives -30 to 45, where
    // the plain range would cut the value to 30.
    shown->setRange(std::min(-largestDepth, depth), std::max(largestDepth, depth));
    shown->setValue(depth);
}

void CShadowDlg::StepDepth(std::int32_t& depth, CStepSpinBox* shown, int delta)
{
    // 64 bits keep the sum from overflowing and let std::abs take the lowest 32-bit value.
    const std::int64_t stepped = std::int64_t(depth) + delta;
    // From 30 a step of 1 is refused, as 31 is neither within the limit nor nearer to zero; from
    // 45 a step of -1 to 44 passes.
    if (std::abs(stepped) <= largestDepth || std::abs(stepped) < std::abs(std::int64_t(depth)))
        depth = std::int32_t(stepped);
    // Also run after a refused step, to put the unchanged depth back in the box.
    ShowDepth(shown, depth);
    preview->Show(params);
}

void CShadowDlg::accept()
{
    applyToAll = applyToAllBox->isChecked() ? 1 : 0;
    // Whatever moved the slider counts, not only a release of the mouse; an untouched slider keeps
    // an alpha it cannot show.
    if (transparency->Position() != openedPosition)
        params.shadowAlpha = opaque - transparency->Position();
    QDialog::accept();
}
