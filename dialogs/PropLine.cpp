#include "dialogs/PropLine.h"

#include "dialogs/ColorButton.h"
#include "dialogs/DashStyles.h"
#include "dialogs/PageEdit.h"
#include "dialogs/PageUnits.h"
#include "dialogs/StepSpinBox.h"
#include "dialogs/TransparencySlider.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "framework/MessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const invalidLineMessage = "Invalid dimension for line. Please correct it.";
// A point is moved apart by half a display unit on the edge being edited.
constexpr double degenerateNudge = 0.5;

} // namespace

CPropLine::CPropLine(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Line"), sheet)
{
    setObjectName(QStringLiteral("LinePage"));
    auto* features = new QGroupBox(QStringLiteral("Line Features"), this);
    colorButton = new CColorButton(QStringLiteral("Line color:"), features);
    colorButton->setObjectName(QStringLiteral("lineColor"));
    widthSpin = new CStepSpinBox(thinnestLine, widestLine, features);
    widthSpin->setObjectName(QStringLiteral("lineWidth"));
    dashStyle = DashStyles::MakeCombo(features);
    auto* featuresLayout = new QFormLayout(features);
    featuresLayout->addRow(colorButton);
    featuresLayout->addRow(QStringLiteral("Line width:"), widthSpin);
    featuresLayout->addRow(QStringLiteral("Line style:"), dashStyle);

    auto* type = new QGroupBox(QStringLiteral("Line Type"), this);
    auto* typeLayout = new QVBoxLayout(type);
    directions = new QButtonGroup(this);
    const char* const captions[] = {"Horizontal [--]", "Vertical [|]", "Diagonal Up [/]", "Diagonal Dn [\\]"};
    for (int direction = 0; direction < 4; ++direction) {
        auto* radio = new QRadioButton(QString::fromLatin1(captions[direction]), type);
        radio->setObjectName(QStringLiteral("direction%1").arg(direction));
        directions->addButton(radio, direction);
        typeLayout->addWidget(radio);
    }

    positionGroup = new QGroupBox(this);
    positionGroup->setObjectName(QStringLiteral("positionGroup"));
    auto* positionLayout = new QGridLayout(positionGroup);
    const char* const edgeNames[] = {"left", "top", "right", "bottom"};
    const char* const edgeCaptions[] = {"Left", "Top", "Right", "Bottom"};
    for (int edge = 0; edge < 4; ++edge) {
        edges[edge] = new CPageEdit(positionGroup);
        edges[edge]->setObjectName(QLatin1String(edgeNames[edge]));
        auto* caption = new QLabel(QLatin1String(edgeCaptions[edge]), positionGroup);
        caption->setBuddy(edges[edge]);
        positionLayout->addWidget(caption, (edge / 2) * 2, edge % 2);
        positionLayout->addWidget(edges[edge], (edge / 2) * 2 + 1, edge % 2);
    }

    lockBox = new QCheckBox(QStringLiteral("Lock shape"), this);
    lockBox->setObjectName(QStringLiteral("lock"));
    const ShadowControls shadow = MakeShadowControls(this);
    showShadowBox = shadow.showShadow;
    shadowButton = shadow.settings;
    transparency = new CTransparencySlider(this);
    applyButton = MakeApplyButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(features);
    layout->addWidget(type);
    layout->addWidget(positionGroup);
    layout->addWidget(lockBox);
    layout->addLayout(shadow.row);
    layout->addWidget(transparency);
    layout->addWidget(applyButton, 0, Qt::AlignRight);
    layout->addStretch(1);

    OnUser(widthSpin, &CStepSpinBox::stepped, [this](int delta) { OnWidthStep(delta); });
    // Toggled rather than clicked: a screen reader's press toggles a radio button or a check box.
    OnUser(directions, &QButtonGroup::idToggled, [this](int, bool checked) {
        if (checked)
            ApplyPage();
    });
    OnUser(dashStyle, &QComboBox::activated, [this](int index) {
        if (index != values.dashStyle)
            ApplyPage();
    });
    OnUser(showShadowBox, &QCheckBox::toggled, [this] { ApplyPage(); });
    OnUser(lockBox, &QCheckBox::toggled, [this] {
        UpdateLockState();
        ApplyPage();
    });
    for (int edge = 0; edge < 4; ++edge)
        OnUser(edges[edge], &CPageEdit::left, [this, edge] { OnEdgeLeft(Edge(edge)); });
    OnUser(applyButton, &QPushButton::clicked, [this] {
        values.opacity = transparency->Opacity();
        ApplyPage();
    });
    OnUser(transparency, &CTransparencySlider::committed, [this] {
        values.opacity = transparency->Opacity();
        ApplyPage();
    });
    OnUser(shadowButton, &QPushButton::clicked, [this] { EditShadow(values.shadow); });
    OnUser(colorButton, &CColorButton::colorChangedFinally, [this](COLORREF color, int) {
        // The default entry of a button without a default colour gives opaque white.
        values.color = ColorRefToArgb(color);
        ApplyPage();
    });
    Refresh();
}

void CPropLine::LoadControls()
{
    positionGroup->setTitle(UnitType == 0 ? QStringLiteral("Position (inch)")
                                          : QStringLiteral("Position (cm)"));
    for (int edge = 0; edge < 4; ++edge)
        edges[edge]->ShowText(PageUnits::PositionText(EdgeValue(Edge(edge))));
    widthSpin->setValue(values.width);
    showShadowBox->setChecked(values.shadow.shadowOn != 0);
    lockBox->setChecked(values.lock != 0);
    DashStyles::Show(*dashStyle, values.dashStyle);
    colorButton->SetColor(ArgbToColorRef(values.color));
    // No radio shows a direction outside the four.
    ShowChoice(*directions, values.direction);
    transparency->ShowOpacity(values.opacity);
    UpdateLockState();
}

void CPropLine::SaveControls()
{
    values.shadow.shadowOn = showShadowBox->isChecked() ? 1 : 0;
    values.lock = lockBox->isChecked() ? 1 : 0;
    values.dashStyle = DashStyles::Selected(*dashStyle, values.dashStyle);
    if (directions->checkedId() >= 0)
        values.direction = directions->checkedId();
}

void CPropLine::UpdateLockState()
{
    const bool unlocked = lockBox->checkState() == Qt::Unchecked;
    for (CPageEdit* edit : edges)
        edit->setEnabled(unlocked);
}

void CPropLine::OnWidthStep(int delta)
{
    values.width = std::clamp(values.width + delta, thinnestLine, widestLine);
    widthSpin->setValue(values.width);
    ApplyPage();
}

std::int32_t& CPropLine::EdgeValue(Edge edge)
{
    switch (edge) {
    case leftEdge:
        return values.left;
    case topEdge:
        return values.top;
    case rightEdge:
        return values.right;
    case bottomEdge:
    default:
        return values.bottom;
    }
}

bool CPropLine::CheckLineRect() const
{
    double shown[4];
    for (int edge = 0; edge < 4; ++edge)
        shown[edge] = LeadingDouble(edges[edge]->text().toStdString());
    if (shown[rightEdge] == shown[leftEdge] && shown[bottomEdge] == shown[topEdge]) {
        ShowMessageBox(invalidLineMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
        return false;
    }
    return true;
}

void CPropLine::OnEdgeLeft(Edge edge)
{
    CPageEdit* edit = edges[edge];
    QString text = edit->text();
    double shown = PageUnits::TakePosition(text);
    // Shown before the check, which may take the focus away with its message.
    edit->ShowText(text);
    if (!CheckLineRect()) {
        shown += degenerateNudge;
        edit->ShowText(QString::asprintf("%2.2f", shown));
    }
    EdgeValue(edge) = PageUnits::PositionValue(shown);
    ApplyPage();
}
