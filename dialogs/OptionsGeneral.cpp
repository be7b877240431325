/*
 * Lays out the options page in dialog units and moves values between the GeneralOptions members
 * and the controls. OnInitDialog loads the page: DoDataExchange(false) sets most controls, then
 * the grid size list and the tip box are filled separately. DoDataExchange(true) is the way back,
 * except for showTip, which its toggle handler keeps current.
 */
#include "dialogs/OptionsGeneral.h"

#include "dialogs/ColorChooser.h"
#include "dialogs/DialogUnits.h"
#include "framework/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The id is what checkedId() returns on saving and button() looks up on loading, so the ids 0 and
// 1 must stay equal to the values of gridStyle and unitType.
QRadioButton* AddRadio(QWidget& page, QButtonGroup& group, int id, const char* name, int x, int y, int width,
                       const char* text)
{
    auto* radio = AddControl<QRadioButton>(page, name, x, y, width, 10, QLatin1String(text));
    group.addButton(radio, id);
    return radio;
}

} // namespace

COptionsGeneral::COptionsGeneral(QWidget* parent)
    : QWidget(parent)
    , backgroundColorCombo(IColorChooser::Create(*this))
    , gridColorCombo(IColorChooser::Create(*this))
{
    setFixedSize(DialogUnits(*this, 265, 202));

    AddControl<QGroupBox>(*this, "backgroundBox", 74, 7, 112, 61, QStringLiteral("Background Color"));
    QWidget& background = backgroundColorCombo.Control();
    background.setObjectName(QStringLiteral("backgroundColor"));
    background.setAccessibleName(QStringLiteral("Background Color"));
    PlaceControl(background, 96, 19, 71, 0);
    auto* note = AddControl<QLabel>(
        *this, "backgroundNote", 78, 35, 99, 26,
        QStringLiteral("[To See background color, you may have to remove background image, if any.]"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AddControl<QGroupBox>(*this, "gridBox", 7, 74, 240, 81, QStringLiteral("Grid"));
    displayGrid = AddControl<QCheckBox>(*this, "displayGrid", 33, 86, 76, 8, QStringLiteral("Display Grid"));
    AddControl<QLabel>(*this, "gridColorCaption", 113, 86, 43, 11, QStringLiteral("Grid Color"))
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QWidget& grid = gridColorCombo.Control();
    grid.setObjectName(QStringLiteral("gridColor"));
    grid.setAccessibleName(QStringLiteral("Grid Color"));
    PlaceControl(grid, 161, 82, 71, 0);
    AddControl<QLabel>(*this, "gridSizeCaption", 155, 101, 37, 12, QStringLiteral("Grid Size"))
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    gridSizeList = AddControl<QComboBox>(*this, "gridSize", 195, 100, 38, 0);
    gridSizeList->setAccessibleName(QStringLiteral("Grid Size"));
    AddControl<QGroupBox>(*this, "gridTypeBox", 53, 116, 181, 33, QStringLiteral("Grid Type"));
    // All four radio buttons are children of the page; without a group for each pair they would
    // exclude one another as a single set.
    gridTypes = new QButtonGroup(this);
    AddRadio(*this, *gridTypes, 0, "dottedGrid", 75, 130, 53, "Dotted Grid");
    AddRadio(*this, *gridTypes, 1, "solidGrid", 137, 130, 44, "Solid Grid");

    AddControl<QGroupBox>(*this, "unitBox", 7, 157, 226, 25, QStringLiteral("Measurement Unit"));
    units = new QButtonGroup(this);
    AddRadio(*this, *units, 0, "inchUnits", 16, 168, 79, "Imperial Units (inch)");
    AddRadio(*this, *units, 1, "metricUnits", 115, 168, 81, "Metric Units (cm)");
    innerBorderBox =
        AddControl<QCheckBox>(*this, "innerBorder", 7, 185, 77, 10, QStringLiteral("Display Inner Border"));
    showTipBox =
        AddControl<QCheckBox>(*this, "showTip", 153, 185, 82, 10, QStringLiteral("Show Tip at Startup"));

    // The combos were made first, so they are raised above the group boxes drawn around them.
    background.raise();
    grid.raise();

    // Toggled rather than clicked: a screen reader's press toggles a check box.
    connect(displayGrid, &QCheckBox::toggled, this, &COptionsGeneral::OnBnClickedDisplayGrid);
    connect(showTipBox, &QCheckBox::toggled, this, &COptionsGeneral::OnBnClickedShowTip);
}

int COptionsGeneral::FindGridSize(const QString& text)
{
    constexpr int count = int(std::size(gridSizes));
    for (int step = 1; step <= count; ++step) {
        // Steps 1 to 5 visit the indexes 1, 2, 3, 4 and 0. The text "1" therefore finds "100" at
        // index 4 before "12" at index 0, while "12" is found in the last step.
        const int index = step % count;
        if (QLatin1String(gridSizes[index]).startsWith(text, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

void COptionsGeneral::DoDataExchange(bool save)
{
    if (save) {
        backgroundColor = backgroundColorCombo.SelectedColor();
        gridColor = gridColorCombo.SelectedColor();
        showGrid = displayGrid->isChecked() ? 1 : 0;
        innerBorder = innerBorderBox->isChecked() ? 1 : 0;
        // A size that no entry stands for stays as it was rather than becoming an empty text.
        if (gridSizeList->currentIndex() >= 0)
            gridSize = gridSizeList->currentText();
        // checkedId() is -1 when no button is checked, which is saved as 0.
        gridStyle = gridTypes->checkedId() == 1 ? 1 : 0;
        unitType = units->checkedId() == 1 ? 1 : 0;
        return;
    }
    backgroundColorCombo.LoadColor(backgroundColor);
    gridColorCombo.LoadColor(gridColor);
    // Keeps the toggled handler from running during the load; OnInitDialog calls it afterwards,
    // which also covers the case where the check does not change and no signal would come.
    const QSignalBlocker blocker(displayGrid);
    displayGrid->setChecked(showGrid != 0);
    innerBorderBox->setChecked(innerBorder != 0);
    // Any value but 1 selects button 0, so button() is never asked for an id that has no button
    // and cannot return null.
    gridTypes->button(gridStyle == 1 ? 1 : 0)->setChecked(true);
    units->button(unitType == 1 ? 1 : 0)->setChecked(true);
}

void COptionsGeneral::OnInitDialog()
{
    DoDataExchange(false);
    // Emptied first, so that opening the page again does not double the entries.
    gridSizeList->clear();
    for (const char* size : gridSizes)
        gridSizeList->addItem(QLatin1String(size));
    // With -1 the list shows no choice, and saving then leaves gridSize alone.
    gridSizeList->setCurrentIndex(FindGridSize(gridSize));
    OnBnClickedDisplayGrid();
    // Replaces whatever the caller put into showTip.
    showTip = Settings().GetInt(Settings::options, QStringLiteral("ShowTip"), 1);
    // Without the blocker, checking the box could run the handler and rewrite showTip as 0 or 1
    // before the user has touched it.
    const QSignalBlocker blocker(showTipBox);
    showTipBox->setChecked(showTip != 0);
}

// Disabled controls keep their values, so colour and size are still saved while the grid is off.
void COptionsGeneral::OnBnClickedDisplayGrid()
{
    const bool shown = displayGrid->isChecked();
    gridColorCombo.Control().setEnabled(shown);
    gridSizeList->setEnabled(shown);
}

void COptionsGeneral::OnBnClickedShowTip()
{
    showTip = showTipBox->isChecked() ? 1 : 0;
}
