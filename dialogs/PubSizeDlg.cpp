/*
 * Lets the user swap a publication's width and height or type a new size in inches or centimetres.
 * OnInitDialog fills the controls from the old size, and the two radio buttons' toggled signals
 * then lock or free the entry fields. OK follows the chosen button: the swap copies the old values
 * crosswise, while a typed size goes through Hundredths and keeps the dialog open when either side
 * is refused. Sizes are held in hundredths of an inch, so the old size has to be set before the
 * controls are filled, and the new one counts only after acceptance.
 */
#include "dialogs/PubSizeDlg.h"

#include "dialogs/DialogUnits.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "framework/MessageBox.h"
#include "framework/TextHelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr int interchangeMode = 0;
constexpr int newSizeMode = 1;

} // namespace

CPubSizeDlg::CPubSizeDlg(QWidget* parent)
    : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Change Publication Size"));
    setFixedSize(DialogUnits(*this, 202, 110));

    interchange = AddControl<QRadioButton>(*this, "interchange", 21, 7, 111, 10,
                                           QStringLiteral("Interchange width and height"));
    applyNewSize =
        AddControl<QRadioButton>(*this, "applyNewSize", 21, 18, 69, 10, QStringLiteral("Apply a new size"));
    AddControl<QGroupBox>(*this, "sizeBox", 22, 28, 166, 53);
    widthField = AddControl<QLineEdit>(*this, "widthField", 32, 40, 36, 12);
    widthField->setAccessibleName(QStringLiteral("Width"));
    heightField = AddControl<QLineEdit>(*this, "heightField", 78, 40, 36, 12);
    heightField->setAccessibleName(QStringLiteral("Height"));
    unitList = AddControl<QComboBox>(*this, "unitList", 122, 40, 44, 0);
    unitList->setAccessibleName(QStringLiteral("Unit"));
    unitList->addItems({QStringLiteral("Inch"), QStringLiteral("cm")});
    AddControl<QLabel>(*this, "widthCaption", 39, 56, 24, 8, QStringLiteral("Width"));
    AddControl<QLabel>(*this, "heightCaption", 81, 56, 26, 8, QStringLiteral("Height"));
    AddControl<QLabel>(*this, "unitCaption", 131, 56, 27, 8, QStringLiteral("Unit"));
    AddControl<QLabel>(*this, "unitNote", 116, 65, 56, 8, QStringLiteral(" [1\" = 2.54 cm]"));
    auto* ok = AddControl<QPushButton>(*this, "ok", 88, 89, 50, 14, QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = AddControl<QPushButton>(*this, "cancel", 145, 89, 50, 14, QStringLiteral("Cancel"));

    modes = new QButtonGroup(this);
    modes->addButton(interchange, interchangeMode);
    modes->addButton(applyNewSize, newSizeMode);
    // Toggled rather than clicked: a screen reader's press toggles a radio button.
    connect(interchange, &QRadioButton::toggled, this, [this](bool on) {
        // A change of mode toggles both buttons; the one switched off must do nothing, or the
        // order of the two signals would decide the state of the fields.
        if (on)
            OnBnClickedInterchange();
    });
    connect(applyNewSize, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnBnClickedApplyNewSize();
    });
    connect(ok, &QPushButton::clicked, this, &CPubSizeDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &CPubSizeDlg::reject);
}

void CPubSizeDlg::DoDataExchange(bool save)
{
    if (save) {
        // checkedId is -1 when no button is checked, and that too is stored as interchangeMode.
        changeMode = modes->checkedId() == newSizeMode ? newSizeMode : interchangeMode;
        return;
    }
    // setChecked would otherwise emit toggled and run a mode handler while the controls are still
    // being filled.
    const QSignalBlocker interchangeBlocker(interchange);
    const QSignalBlocker newSizeBlocker(applyNewSize);
    (changeMode == newSizeMode ? applyNewSize : interchange)->setChecked(true);
}

void CPubSizeDlg::OnInitDialog()
{
    DoDataExchange(false);
    unitList->setCurrentIndex(0);
    // 350 hundredths becomes 3.5, which is a value in inches and so needs the unit list at index
    // 0.
    widthField->setText(QString::fromStdString(FormatFloat(float(oldWidth / 100.0), 2)));
    heightField->setText(QString::fromStdString(FormatFloat(float(oldHeight / 100.0), 2)));
    OnBnClickedInterchange();
}

void CPubSizeDlg::OnBnClickedInterchange()
{
    // Disabling leaves the typed text in place, so it is still there when the user switches back.
    widthField->setEnabled(false);
    heightField->setEnabled(false);
    unitList->setEnabled(false);
}

void CPubSizeDlg::OnBnClickedApplyNewSize()
{
    widthField->setEnabled(true);
    heightField->setEnabled(true);
    unitList->setEnabled(true);
}

std::optional<std::int32_t> CPubSizeDlg::Hundredths(double value, bool centimetres)
{
    // Both pairs of bounds lead to the same limits in hundredths: 0.13 cm is 5.1 and truncates to
    // 5, as 0.05 inch gives 5, and 63.5 cm equals 25 inches, 2500.
    const double lowest = centimetres ? 0.13 : 0.05;
    const double highest = centimetres ? 63.5 : 25.0;
    // Written so that a value that is no number at all is refused too.
    if (!(value >= lowest && value <= highest))
        return std::nullopt;
    // A typed 2.01 is 200.99999999999997 hundredths in binary: the tolerance keeps it at 201.
    constexpr double tolerance = 1e-9;
    const double hundredths = centimetres ? value * 100 / DisplayUnit::centimetresPerInch : value * 100;
    return std::int32_t(std::trunc(hundredths + tolerance));
}

void CPubSizeDlg::OnBnClickedOk()
{
    const double width = LeadingDouble(widthField->text().toStdString());
    const double height = LeadingDouble(heightField->text().toStdString());
    if (interchange->isChecked()) {
        // A card of 350 by 200 becomes 200 by 350. The stored hundredths are swapped, not the
        // field texts, so no rounding creeps in.
        newWidth = oldHeight;
        newHeight = oldWidth;
        DoDataExchange(true);
        accept();
        return;
    }
    const bool centimetres = unitList->currentIndex() == 1;
    const std::optional<std::int32_t> widthHundredths = Hundredths(width, centimetres);
    const std::optional<std::int32_t> heightHundredths = Hundredths(height, centimetres);
    // Both sides are checked before either is stored, so a refusal leaves newWidth, newHeight and
    // changeMode as they were.
    if (!widthHundredths || !heightHundredths) {
        ShowMessageBox(centimetres ? "Please enter a width and height between 0.13 cm and 63.5 cm."
                                   : "Please enter a width and height between 0.05 inch and 25 inch.");
        return;
    }
    newWidth = *widthHundredths;
    newHeight = *heightHundredths;
    DoDataExchange(true);
    accept();
}
