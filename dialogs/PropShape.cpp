#include "dialogs/PropShape.h"

#include "dialogs/ColorButton.h"
#include "dialogs/DashStyles.h"
#include "dialogs/GradientPatternCbo.h"
#include "dialogs/StepSpinBox.h"
#include "dialogs/TransparencySlider.h"
#include "framework/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr COLORREF defaultBorderColor = 0x000000;
constexpr COLORREF defaultFillColor = 0xFFFFFF;
constexpr COLORREF defaultPatternColor = 0xFF0000;

CColorButton* MakeColorButton(const QString& caption, const char* name, COLORREF defaultColor, int cookie,
                              QWidget* parent)
{
    auto* button = new CColorButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->SetDefaultColor(defaultColor);
    button->SetCookie(cookie);
    return button;
}

} // namespace

CPropShape::CPropShape(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Style"), sheet)
{
    setObjectName(QStringLiteral("StylePage"));
    auto* border = new QGroupBox(QStringLiteral("Border Properties"), this);
    borderColor = MakeColorButton(QStringLiteral("Border color:"), "borderColor", defaultBorderColor,
                                  borderCookie, border);
    borderWidth = new CStepSpinBox(0, widestBorder, border);
    borderWidth->setObjectName(QStringLiteral("borderWidth"));
    dashStyle = DashStyles::MakeCombo(border);
    auto* borderLayout = new QFormLayout(border);
    borderLayout->addRow(borderColor);
    borderLayout->addRow(QStringLiteral("Border width:"), borderWidth);
    borderLayout->addRow(QStringLiteral("Border Style:"), dashStyle);

    auto* fill = new QGroupBox(QStringLiteral("Fill Shape"), this);
    fillColor =
        MakeColorButton(QStringLiteral("Fill color:"), "fillColor", defaultFillColor, fillCookie, fill);
    patternColor = MakeColorButton(QStringLiteral("Pattern Color:"), "patternColor", defaultPatternColor,
                                   patternCookie, fill);
    fillPattern = new CGradientPatternCbo(fill);
    fillPattern->setObjectName(QStringLiteral("fillPattern"));
    aspectLabel = new QLabel(QStringLiteral("Fix Aspect Ratio => (width/height) "), fill);
    aspectLabel->setObjectName(QStringLiteral("aspectLabel"));
    noFillBox = new QCheckBox(fill);
    noFillBox->setObjectName(QStringLiteral("noFill"));
    const ShadowControls shadow = MakeShadowControls(fill);
    showShadowBox = shadow.showShadow;
    shadowButton = shadow.settings;
    auto* fillLayout = new QFormLayout(fill);
    fillLayout->addRow(fillColor);
    fillLayout->addRow(patternColor);
    fillLayout->addRow(QStringLiteral("Fill Pattern:"), fillPattern);
    fillLayout->addRow(aspectLabel);
    fillLayout->addRow(noFillBox);
    fillLayout->addRow(shadow.row);

    transparency = new CTransparencySlider(this);
    applyButton = MakeApplyButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(border);
    layout->addWidget(fill);
    layout->addWidget(transparency);
    layout->addWidget(applyButton, 0, Qt::AlignRight);
    layout->addStretch(1);

    OnUser(borderWidth, &CStepSpinBox::stepped, [this](int delta) { OnBorderWidthStep(delta); });
    // Toggled rather than clicked: a screen reader's press toggles a check box.
    OnUser(noFillBox, &QCheckBox::toggled, [this] { OnFillOrShadowBoxToggled(); });
    OnUser(showShadowBox, &QCheckBox::toggled, [this] { OnFillOrShadowBoxToggled(); });
    OnUser(applyButton, &QPushButton::clicked, [this] {
        values.opacity = transparency->Opacity();
        ApplyPage(0);
    });
    OnUser(transparency, &CTransparencySlider::committed, [this] {
        values.opacity = transparency->Opacity();
        ApplyPage(1);
    });
    OnUser(shadowButton, &QPushButton::clicked, [this] { EditShadow(values.shadow); });
    for (CColorButton* button : {borderColor, fillColor, patternColor})
        OnUser(button, &CColorButton::colorChangedFinally,
               [this](COLORREF color, int cookie) { OnColorPicked(color, cookie); });
    // The two combos have no handler: the next apply takes their selection.
    Refresh();
}

CPropShape::Mode CPropShape::CurrentMode() const
{
    switch (values.typeCode) {
    case ElementType::KvImage:
        return Mode::picture;
    case ElementType::FreehandLine:
        return Mode::freehand;
    default:
        return Mode::shape;
    }
}

void CPropShape::LoadControls()
{
    borderWidth->setValue(values.penWidth);
    noFillBox->setChecked(values.noFill != 0);
    showShadowBox->setChecked(values.shadow.shadowOn != 0);
    DashStyles::Show(*dashStyle, values.dashStyle);
    fillPattern->ExchangePattern(false, values.fillPattern);
    fillPattern->SetPreviewColors(values.fillColor, values.patternColor);
    borderColor->SetColor(ArgbToColorRef(values.lineColor));
    fillColor->SetColor(ArgbToColorRef(values.fillColor));
    patternColor->SetColor(ArgbToColorRef(values.patternColor));
    transparency->ShowOpacity(values.opacity);
    ShowMode();
}

void CPropShape::SaveControls()
{
    values.noFill = noFillBox->isChecked() ? 1 : 0;
    values.shadow.shadowOn = showShadowBox->isChecked() ? 1 : 0;
    values.dashStyle = DashStyles::Selected(*dashStyle, values.dashStyle);
    fillPattern->ExchangePattern(true, values.fillPattern);
}

void CPropShape::ApplyPage(int wParam)
{
    const CWaitCursor wait;
    CPropertyPage::ApplyPage(wParam);
}

void CPropShape::ShowMode()
{
    const Mode mode = CurrentMode();
    const bool picture = mode == Mode::picture;
    noFillBox->setText(picture ? QStringLiteral("Based on Height") : QStringLiteral("No Fill Inside"));
    showShadowBox->setText(picture ? QStringLiteral("Based on Width") : QStringLiteral("Show Shadow"));
    shadowButton->setVisible(!picture);
    aspectLabel->setVisible(picture);
    noFillBox->setEnabled(true);
    showShadowBox->setEnabled(true);
    if (picture) {
        for (QWidget* control : std::initializer_list<QWidget*>{fillColor, patternColor, fillPattern})
            control->setEnabled(false);
        return;
    }
    UpdateFillControls();
    if (mode == Mode::freehand)
        DisableFillControls();
}

void CPropShape::UpdateFillControls()
{
    const bool filled = !noFillBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{fillColor, patternColor, fillPattern})
        control->setEnabled(filled);
    showShadowBox->setEnabled(true);
}

void CPropShape::DisableFillControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{noFillBox, fillColor, patternColor, fillPattern})
        control->setEnabled(false);
}

void CPropShape::OnBorderWidthStep(int delta)
{
    values.penWidth = std::clamp(values.penWidth + delta, 0, widestBorder);
    borderWidth->setValue(values.penWidth);
    ApplyPage(0);
}

void CPropShape::OnFillOrShadowBoxToggled()
{
    switch (CurrentMode()) {
    case Mode::picture:
        // The boxes only steer the next apply.
        return;
    case Mode::freehand:
        DisableFillControls();
        break;
    case Mode::shape:
        UpdateFillControls();
        break;
    }
    ApplyPage(0);
}

void CPropShape::OnColorPicked(COLORREF color, int cookie)
{
    const ARGB picked = ColorRefToArgb(color == CColorButton::noColor ? defaultFillColor : color);
    switch (cookie) {
    case borderCookie:
        values.lineColor = picked;
        break;
    case fillCookie:
        values.fillColor = picked;
        break;
    case patternCookie:
        values.patternColor = picked;
        break;
    default:
        break;
    }
    fillPattern->SetPreviewColors(values.fillColor, values.patternColor);
    ApplyPage(0);
}
