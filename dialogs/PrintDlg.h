#pragma once

#include "output/LayoutPreview.h"
#include "output/PaperStockFile.h"
#include "output/PrintOptions.h"

#include <QDialog>
#include <QSizeF>
#include <QString>

#include <optional>

class CLabel;
class CLayoutPreviewBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
struct PaperStockLayout;
struct PrintLayoutFields;

// The print options dialog: the paper-stock layouts of the layout file to pick from (and to add,
// edit and delete), the rows, columns, gaps and margins of the sheet, the start cell on the first
// sheet, the side, the number of sheets and the marks, with a small preview of the sheet. The
// caller fills the members, runs it and reads them back after OK, the distances in inches (the
// dialog shows them in the display unit). Run by the export options dialog
// (callerId exportCaller) it only chooses the layout: the marks, start cell, side and pages are
// disabled.
//
// The dialog opens with the first layout applied: its rows, columns, gaps, margins, card and
// sheet size replace those passed in. A layout is kept for a card in landscape position; for an
// upright card (narrower than high) it is applied turned by a quarter turn. Printing places the
// cards at the card's own pitch, so OK asks before it accepts a layout made for another card size.
class CPrintDlg : public QDialog, public PrintOptions
{
    Q_OBJECT

public:
    enum ControlId
    {
        layoutList = 1549,
        addButton = 1151,
        deleteButton = 1152,
        editButton = 1178,
        sheetSizeText = 1202,
        cardSizeText = 1203,
        layoutHint = 1112,
        sheetWidthEdit = 1102, // hidden: the sheet in the display unit
        sheetHeightEdit = 1103,
        cropMarksCheck = 1096,
        cornerMarksCheck = 1097,
        startRowEdit = 1144,
        startColumnEdit = 1145,
        frontButton = 1164,
        backButton = 1165,
        bothSidesButton = 1562,
        rowsCombo = 1094,
        columnsCombo = 1095,
        rowGapEdit = 1098,
        columnGapEdit = 1100,
        topMarginEdit = 1047,
        leftMarginEdit = 1046,
        previewBox = 1113,
        pagesEdit = 1093,
        orientationHint = 1548,
    };

    static constexpr int mostPages = 1000;
    static constexpr float largestGap = 15.0f; // in the display unit, as are the margins

    // layoutPath is the layout file to read and rewrite.
    explicit CPrintDlg(const PrintOptions& options, QWidget* parent = nullptr,
                       const QString& layoutPath = PaperStockFile::DefaultPath());

    // The layout file.
    void LoadLayoutFile();
    void SaveLayoutFile();
    // Puts the layout's values into the fields and members (turned for an upright card); a record
    // with fewer fields fills those it has. Nothing for an index off the records.
    void ApplyLayoutRecord(int index);
    void OnSelchangeLayoutList();
    void OnAddLayout();
    void OnEditLayout();
    void OnDeleteLayout();

    // The corrections of the fields while they are typed in or left.
    void OnChangePages();
    void OnKillfocusGapRows();
    void OnKillfocusGapCols();
    void OnKillfocusLeftMargin();
    void OnKillfocusTopMargin();
    void OnSelchangeRowsCols();
    void OnChangeStartRow();
    void OnChangeStartCol();
    void OnBothSides();
    void OnOK();

    // The sheet as the preview box shows it now.
    LayoutPreview Preview() const;
    const PaperStockFile& Layouts() const { return layouts; }

private:
    void BuildControls();
    void OnInitDialog();
    void ShowSheetSizeAndSelectFirst();
    // The row of the layout selected in the list, -1 for none.
    int SelectedLayout() const;
    void SelectAndApply(int index);
    void CorrectGap(QLineEdit* edit);
    void CorrectMargin(QLineEdit* edit);
    void CorrectStartCell(QLineEdit* edit, std::int32_t& member, const QComboBox* counts);
    // Puts the first available values of the record, turned as applied, into the fields and the
    // layout.
    void ShowLayoutRecord(const PaperStockLayout& record, int available);
    // The layout that Add and Edit start from: the record at index in file order, the decimals in
    // the display unit; false when the record lacks fields.
    bool LayoutToEdit(int index, PrintLayoutFields& fields) const;
    // Reads a number field as the dialog's data exchange does; false after telling the user.
    bool ReadFloatField(QLineEdit* edit, float& value);
    // Whether the layout file may be rewritten; tells the user when it may not.
    bool LayoutFileCanChange() const;
    // Whether the card fits the layout applied, or the user chose to use the layout anyway.
    bool AcceptLayoutsCardSize();
    void SetFieldText(QLineEdit* edit, const QString& text);
    float UnitFactor() const;
    bool Upright() const { return sheetLayout.cardWidth < sheetLayout.cardHeight; }

    QString layoutPath;
    PaperStockFile layouts;
    // The card being printed, in hundredths of an inch, and the card size of the layout applied
    // (in inches, turned as applied), while a layout gave one.
    std::int32_t documentCardWidth;
    std::int32_t documentCardHeight;
    std::optional<QSizeF> layoutCard;

    QListWidget* list = nullptr;
    QLabel* sheetSize = nullptr;
    QLabel* cardSize = nullptr;
    CLabel* hint = nullptr;
    CLabel* orientation = nullptr;
    QLineEdit* sheetWidthField = nullptr;
    QLineEdit* sheetHeightField = nullptr;
    QCheckBox* cropMarksBox = nullptr;
    QCheckBox* cornerMarksBox = nullptr;
    QLineEdit* startRowField = nullptr;
    QLineEdit* startColumnField = nullptr;
    QRadioButton* front = nullptr;
    QRadioButton* back = nullptr;
    QRadioButton* bothSides = nullptr;
    QComboBox* rowsBox = nullptr;
    QComboBox* columnsBox = nullptr;
    QLineEdit* rowGapField = nullptr;
    QLineEdit* columnGapField = nullptr;
    QLineEdit* topMarginField = nullptr;
    QLineEdit* leftMarginField = nullptr;
    QLineEdit* pagesField = nullptr;
    CLayoutPreviewBox* preview = nullptr;
};
