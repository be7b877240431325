/*
 * Shows position, size, rotation and lock as editable controls and turns the user's edits back
 * into page values. The constructor builds the controls, connects their signals through OnUser and
 * ends with Refresh, which fills the controls from values through LoadControls. An edit that is
 * left, or a committed rotation, is written into values by its handler before ApplyPage runs.
 * SaveControls, which ApplyPage calls, therefore has just the lock box to read. Locking disables
 * the edits through UpdateLockState.
 */
#include "dialogs/PropShapeGeneral.h"

#include "dialogs/PageEdit.h"
#include "dialogs/PageRotation.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PageUnits.h"
#include "framework/DisplayUnit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// One size as text and as number, handed together to TakeSize for width and height; change both or
// neither, so that the text and the value stay equal.
const QString sizeResetText = QStringLiteral(".15");
constexpr double sizeResetValue = 0.15;

} // namespace

CPropShapeGeneral::CPropShapeGeneral(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Size && Pos"), sheet)
{
    setObjectName(QStringLiteral("SizePosPage"));
    geometryGroup = new QGroupBox(this);
    geometryGroup->setObjectName(QStringLiteral("geometryGroup"));
    leftEdit = new CPageEdit("left", geometryGroup);
    topEdit = new CPageEdit("top", geometryGroup);
    widthEdit = new CPageEdit("width", geometryGroup);
    heightEdit = new CPageEdit("height", geometryGroup);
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
    rotation = new CPageRotation(rotationGroup);
    auto* rotationLayout = new QFormLayout(rotationGroup);
    rotationLayout->addRow(QStringLiteral("Rotation (Degree): "), rotation->Edit());
    rotationLayout->addRow(rotation->Slider());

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

    // Here left is the signal of an edit being left, not the coordinate, so the top, width and
    // height edits use it too. The handlers pass the page value by reference, which lets two
    // functions serve four edits.
    OnUser(leftEdit, &CPageEdit::left, [this] { OnPositionLeft(leftEdit, values.left); });
    OnUser(topEdit, &CPageEdit::left, [this] { OnPositionLeft(topEdit, values.top); });
    OnUser(widthEdit, &CPageEdit::left, [this] { OnSizeLeft(widthEdit, values.width); });
    OnUser(heightEdit, &CPageEdit::left, [this] { OnSizeLeft(heightEdit, values.height); });
    OnUser(rotation, &CPageRotation::committed, [this](int degrees) { OnRotationCommitted(degrees); });
    OnUser(lockBox, &QCheckBox::toggled, [this] {
        UpdateLockState();
        ApplyPage();
    });
    OnUser(applyButton, &QPushButton::clicked, [this] { ApplyPage(); });
    // Must stay last: LoadControls touches the controls built above. Refresh mutes the page, so
    // filling them does not set off the handlers just connected and apply default values.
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
    rotation->Show(values.rotationSlider);
    // Called directly because the page is muted during a load: setChecked above may emit toggled,
    // but the handler that would update the edits does not run.
    UpdateLockState();
}

void CPropShapeGeneral::SaveControls()
{
    values.lock = lockBox->isChecked() ? 1 : 0;
}

void CPropShapeGeneral::UpdateLockState()
{
    const bool unlocked = lockBox->checkState() == Qt::Unchecked;
    for (QWidget* edit :
         std::initializer_list<QWidget*>{leftEdit, topEdit, widthEdit, heightEdit, rotation->Edit()})
        edit->setEnabled(unlocked);
}

void CPropShapeGeneral::OnPositionLeft(CPageEdit* edit, std::int32_t& value)
{
    // Stored before the apply, because SaveControls does not read the position edits and would
    // leave the old value in place.
    value = edit->TakePosition();
    ApplyPage();
}

void CPropShapeGeneral::OnSizeLeft(CPageEdit* edit, std::int32_t& value)
{
    value = edit->TakeSize(sizeResetText, sizeResetValue);
    ApplyPage();
}

void CPropShapeGeneral::OnRotationCommitted(int degrees)
{
    // Both fields get the same angle: the element takes rotationEdit first and then
    // rotationSlider, so an old slider value would undo a new 90 from the edit.
    values.rotationSlider = degrees;
    values.rotationEdit = degrees;
    ApplyPage();
}
