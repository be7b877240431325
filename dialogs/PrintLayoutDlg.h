#pragma once

#include "output/PrintLayoutFields.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// The dialog that edits one paper-stock layout for the print options dialog's Add and Edit
// buttons: the caller fills the members, runs it and, after OK, reads them back with the
// decimals in inches. For an upright card the captions name the turned fields; the values stay in
// the record's own order.
class CPrintLayoutDlg : public QDialog, public PrintLayoutFields
{
    Q_OBJECT

public:
    enum ControlId
    {
        nameEdit = 1177,
        rowsEdit = 1144,
        columnsEdit = 1145,
        rowGapEdit = 1098,
        columnGapEdit = 1100,
        topMarginEdit = 1047,
        leftMarginEdit = 1046,
        sheetWidthEdit = 1102,
        sheetHeightEdit = 1103,
        cardWidthEdit = 1104,
        cardHeightEdit = 1105,
    };

    explicit CPrintLayoutDlg(const PrintLayoutFields& fields, QWidget* parent = nullptr);

    // Refuses an empty field, rows or columns outside 1 to 20, and sheet or card sizes that are
    // not positive or larger than any sheet; otherwise takes the values and closes with OK.
    void OnOK();

private:
    void OnInitDialog();
    void SwapLayoutLabels();
    bool AllFieldsFilled() const;
    QLineEdit* Edit(int id) const;
    QLabel* Caption(int id) const;
};
