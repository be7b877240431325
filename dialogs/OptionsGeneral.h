#pragma once

#include "view/GeneralOptions.h"

#include <QWidget>

class IColorChooser;
class QButtonGroup;
class QCheckBox;
class QComboBox;

// The one page of the "Options" sheet: the background colour of the card side being edited, the
// grid (shown or not, colour, size, dotted or solid), the inner border, the display unit and
// whether the tip of the day shows at start-up. A data holder: the caller fills GeneralOptions,
// the page shows it when the sheet opens and hands it back after OK.
class COptionsGeneral : public QWidget, public GeneralOptions
{
    Q_OBJECT

public:
    static constexpr const char* gridSizes[] = {"12", "20", "40", "60", "100"};

    explicit COptionsGeneral(QWidget* parent = nullptr);

    // Fills the controls from the members; the tip box shows the stored "ShowTip" (1 when absent).
    void OnInitDialog();
    // Saving copies the controls into the members (the tip flag is kept by its box's handler).
    void DoDataExchange(bool save);

    // The entry of the grid size list that the list's own search finds for text: the first whose
    // text begins with it, ignoring case, searching from the second entry on and then the first;
    // -1 when none does.
    static int FindGridSize(const QString& text);

    void OnBnClickedDisplayGrid();
    void OnBnClickedShowTip();

private:
    IColorChooser& backgroundColorCombo;
    IColorChooser& gridColorCombo;
    QCheckBox* displayGrid;
    QComboBox* gridSizeList;
    QButtonGroup* gridTypes;
    QButtonGroup* units;
    QCheckBox* innerBorderBox;
    QCheckBox* showTipBox;
};
