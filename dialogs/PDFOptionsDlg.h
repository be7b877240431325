#pragma once

#include "output/ExportOptions.h"

#include <QDialog>

class CLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The export options: the file (and so PDF or picture and its format), the resolution, the sides,
// one card or a sheet, and the sheet's layout, changed through the print options dialog in its
// reduced form. The caller fills the ExportOptions part, runs the dialog and reads it back on OK.
// Controls carry their resource ids as object names.
class CPDFOptionsDlg : public QDialog, public ExportOptions
{
    Q_OBJECT

public:
    CPDFOptionsDlg(const ExportOptions& options, QWidget* parent = nullptr);

    void OnBrowse();
    void OnExportBothSides();
    void OnChangeLayout();
    void OnSelchangeExportMode();
    void OnOK();
    void OnNotify(int controlId);
    void UpdateLayoutSummary();

private:
    void OnInitDialog();
    void CheckCurrentSide();
    // The file type and kind of export that the path in the edit names.
    void TakeTypeFromPath(const QString& path);

    QLineEdit* fileEdit;
    QPushButton* browseButton;
    CLabel* fileTypeHelp;
    QComboBox* dpiCombo;
    CLabel* dpiHelp;
    QGroupBox* sidesGroup;
    QRadioButton* bothSidesRadio;
    QRadioButton* currentSideRadio;
    QComboBox* modeCombo;
    QLabel* layoutSummary;
    QPushButton* changeButton;
};
