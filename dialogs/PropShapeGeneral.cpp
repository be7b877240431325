#include "dialogs/PropShapeGeneral.h"

#include "dialogs/PageEdit.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PageUnits.h"
#include "view/UnitType.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

const QString sizeResetText = QStringLiteral(".15");
constexpr double sizeResetValue = 0.15;
constexpr int rotationTicks = 20;
constexpr int rotationPageStep = 20;
constexpr int fullTurn = 360;

CPageEdit* MakeEdit(const char* name, QWidget* parent)
{
    auto* edit = new CPageEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The slider shows a rotation outside its range at the same angle within it.
int SliderAngle(std::int32_t rotation)
{
    if (rotation >= -CPropShapeGeneral::rotationSliderLimit &&
        rotation <= CPropShapeGeneral::rotationSliderLimit)
        return rotation;
    const int turned = ((rotation % fullTurn) + fullTurn) % fullTurn;
    return turned > CPropShapeGeneral::rotationSliderLimit ? turned - fullTurn : turned;
}

} // namespace

CPropShapeGeneral::CPropShapeGeneral(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Size && Pos"), sheet)
{
    setObjectName(QStringLiteral("SizePosPage"));
    geometryGroup = new QGroupBox(this);
    geometryGroup->setObjectName(QStringLiteral("geometryGroup"));
    leftEdit = MakeEdit("left", geometryGroup);
    topEdit = MakeEdit("top", geometryGroup);
    widthEdit = MakeEdit("width", geometryGroup);
    heightEdit = MakeEdit("height", geometryGroup);
    unitHint = new QLabel(geometryGroup);
    unitHint->setObjectName(QStringLiteral("unitHint"));
    unitHint->setWordWrap(true);
    auto* geometry = new QFormLayout(geometryGroup);
    geometry->addRow(QStringLiteral("Left:"), leftEdit);
    geometry->addRow(QStringLiteral("Top:"), topEdit);
    geometry->addRow(QStringLiteral("Width:"), widthEdit);
    geometry->addRow(QStringLiteral("Height:"), heightEdit);
    geometry->addRow(unitHint);

    auto* rotationGroup = new QGroupBox(QStringLiteral("Rotation"), this);
    rotationEdit = MakeEdit("rotation", rotationGroup);
    rotationSlider = new CPageSlider(CPageSlider::EndKeys::ownEnds, rotationGroup);
    rotationSlider->setObjectName(QStringLiteral("rotationSlider"));
    rotationSlider->setAccessibleName(QStringLiteral("Rotation"));
    rotationSlider->setRange(-rotationSliderLimit, rotationSliderLimit);
    rotationSlider->setTickInterval(rotationTicks);
    rotationSlider->setSingleStep(1);
    rotationSlider->setPageStep(rotationPageStep);
    auto* rotation = new QFormLayout(rotationGroup);
    rotation->addRow(QStringLiteral("Rotation (Degree): "), rotationEdit);
    rotation->addRow(rotationSlider);

    lockBox = new QCheckBox(QStringLiteral("Lock Shape"), this);
    lockBox->setObjectName(QStringLiteral("lock"));
    actualSize = new QLabel(this);
    actualSize->setObjectName(QStringLiteral("actualSize"));
    applyButton = MakeApplyButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(geometryGroup);
    layout->addWidget(rotationGroup);
    layout->addWidget(lockBox);
    layout->addWidget(actualSize);
    layout->addWidget(applyButton, 0, Qt::AlignRight);
    layout->addStretch(1);

    OnUser(leftEdit, &CPageEdit::left, [this] { OnPositionLeft(leftEdit, values.left); });
    OnUser(topEdit, &CPageEdit::left, [this] { OnPositionLeft(topEdit, values.top); });
    OnUser(widthEdit, &CPageEdit::left, [this] { OnSizeLeft(widthEdit, values.width); });
    OnUser(heightEdit, &CPageEdit::left, [this] { OnSizeLeft(heightEdit, values.height); });
    OnUser(rotationEdit, &CPageEdit::left, [this] { OnRotationLeft(); });
    // The edit follows the slider while it moves; letting go applies.
    OnUser(rotationSlider, &QSlider::sliderMoved,
           [this](int position) { rotationEdit->ShowText(QString::number(position)); });
    OnUser(rotationSlider, &QAbstractSlider::actionTriggered,
           [this] { rotationEdit->ShowText(QString::number(rotationSlider->sliderPosition())); });
    OnUser(rotationSlider, &CPageSlider::committed, [this](int position) { OnRotationSlid(position); });
    OnUser(lockBox, &QCheckBox::clicked, [this] {
        UpdateLockState();
        ApplyPage();
    });
    OnUser(applyButton, &QPushButton::clicked, [this] { ApplyPage(); });
    Refresh();
}

void CPropShapeGeneral::LoadControls()
{
    const bool inches = UnitType == 0;
    geometryGroup->setTitle(inches ? QStringLiteral("Position && Size (inch)")
                                   : QStringLiteral("Position && Size (cm)"));
    unitHint->setText(inches ? QStringLiteral("Go to Tools ->Options menu to view in metric unit (cm)")
                             : QStringLiteral("Go to Tools ->Options menu to view in US Unit (inch)"));
    leftEdit->ShowText(PageUnits::PositionText(values.left));
    topEdit->ShowText(PageUnits::PositionText(values.top));
    widthEdit->ShowText(PageUnits::SizeText(values.width));
    heightEdit->ShowText(PageUnits::SizeText(values.height));
    lockBox->setChecked(values.lock != 0);
    actualSize->setText(QString::fromLatin1(values.actualSize.c_str()));
    actualSize->setVisible(!values.actualSize.empty());
    ShowRotation();
    UpdateLockState();
}

void CPropShapeGeneral::ShowRotation()
{
    rotationSlider->setValue(SliderAngle(values.rotationSlider));
    rotationEdit->ShowText(QString::number(values.rotationSlider));
}

void CPropShapeGeneral::SaveControls()
{
    values.lock = lockBox->isChecked() ? 1 : 0;
}

void CPropShapeGeneral::UpdateLockState()
{
    const bool unlocked = lockBox->checkState() == Qt::Unchecked;
    for (QWidget* edit :
         std::initializer_list<QWidget*>{leftEdit, topEdit, widthEdit, heightEdit, rotationEdit})
        edit->setEnabled(unlocked);
}

void CPropShapeGeneral::OnPositionLeft(CPageEdit* edit, std::int32_t& value)
{
    QString text = edit->text();
    const double shown = PageUnits::TakePosition(text);
    edit->ShowText(text);
    value = PageUnits::PositionValue(shown);
    ApplyPage();
}

void CPropShapeGeneral::OnSizeLeft(CPageEdit* edit, std::int32_t& value)
{
    double shown = PageUnits::LeadingNumber(edit->text());
    if (!PageUnits::IsSizeInRange(shown)) {
        edit->ShowText(sizeResetText);
        shown = sizeResetValue;
    } else {
        edit->ShowText(edit->text());
    }
    value = PageUnits::SizeValue(shown);
    ApplyPage();
}

void CPropShapeGeneral::OnRotationLeft()
{
    const QString text = PageUnits::FilterIntegerText(rotationEdit->text());
    const long long typed = PageUnits::LeadingInteger(text);
    const int rotation = PageUnits::ReduceRotation(typed);
    rotationEdit->ShowText(rotation == typed ? text : QString::number(rotation));
    values.rotationEdit = rotation;
    values.rotationSlider = rotation;
    rotationSlider->setValue(SliderAngle(rotation));
    ApplyPage();
}

void CPropShapeGeneral::OnRotationSlid(int position)
{
    values.rotationSlider = position;
    values.rotationEdit = position;
    rotationEdit->ShowText(QString::number(position));
    ApplyPage();
}
