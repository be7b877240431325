/*
 * Lets the user pick a sheet layout from the layout file, adjust it and set the other print
 * options, which the dialog holds as its own PrintOptions part. The constructor builds the
 * controls, then fills them, reads the file and applies its first record. Applying a record writes
 * it to sheetLayout in inches and to the edits in the display unit; the preview reads the edits,
 * and OnOK checks them and converts them back. Add, Edit and Delete change the records in memory,
 * save the file, read it again and select an entry, so the list follows the file.
 */
#include "dialogs/PrintDlg.h"

#include "dialogs/DialogControl.h"
#include "dialogs/LayoutPreviewBox.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "framework/TextHelpers.h"
#include "framework/Windows1252.h"
#include "output/PrintLayoutFields.h"
#include "output/SheetLimits.h"
#include "view/Label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The hint colours (COLORREF).
constexpr COLORREF hintBlue = 0xC00000;
// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0xC00000 a
// dark blue.
constexpr COLORREF hintRed = 0x0000FF;
// The preview box: wide enough that a sheet of 8.5 inches is drawn at 15 pixels per inch, as its
// margins and gaps are.
constexpr QSize previewSize(148, 215);

// What Add offers when no layout could be read: ten cards of 3.5 x 2 inches on a letter sheet.
PaperStockLayout DefaultLayout()
{
    // With no gaps the cards sit centred: 0.75 + 2 x 3.5 leaves 0.75 of the 8.5 inches across, and
    // 0.5 + 5 x 2 leaves 0.5 of the 11 inches down.
    PaperStockLayout layout;
    layout.rows = 5;
    layout.columns = 2;
    layout.topMargin = 0.5f;
    layout.leftMargin = 0.75f;
    layout.sheetWidth = 8.5f;
    layout.sheetHeight = 11.0f;
    layout.cardWidth = 3.5f;
    layout.cardHeight = 2.0f;
    return layout;
}

QString FromText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Text(const QLineEdit* edit)
{
    // The number parsers take narrow strings, so typed text goes through Windows-1252, the
    // encoding from which the layout names are converted too.
    return Windows1252::FromQString(edit->text());
}

// How the dialog's data exchange shows a float: the shortest form with six significant digits.
QString FloatText(float value)
{
    // Six digits hide the remainder a float carries: 0.1f widened to double is 0.10000000149 and
    // shows as "0.1".
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString IntText(int value)
{
    return FromText(IntToString(value));
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    // The buddy ties the caption to its field, which lets assistive tools name the field by it.
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The document's card size, in hundredths of an inch, is kept apart before any layout record is
// applied to sheetLayout. AcceptLayoutsCardSize compares the chosen layout with it on OK.
CPrintDlg::CPrintDlg(const PrintOptions& options, QWidget* parent, const QString& layoutPath)
    : QDialog(parent)
    , PrintOptions(options)
    , layoutPath(layoutPath)
    , documentCardWidth(options.sheetLayout.cardWidth)
    , documentCardHeight(options.sheetLayout.cardHeight)
{
    BuildControls();
    OnInitDialog();
}

// Creates, arranges and connects the controls but gives them no option values. OnInitDialog must
// follow, as it fills the count lists and finds the unit labels by the ids set here.
void CPrintDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Print Options"));

    list = WithControlId(new QListWidget(this), layoutList);
    list->setMinimumWidth(300);
    list->setAccessibleName(QStringLiteral("Select Your Print Sheet Stock / Layout:"));
    auto* add = WithControlId(new QPushButton(QStringLiteral("Add..."), this), addButton);
    auto* remove = WithControlId(new QPushButton(QStringLiteral("Delete"), this), deleteButton);
    auto* edit = WithControlId(new QPushButton(QStringLiteral("Edit.."), this), editButton);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listButtons->addWidget(edit);
    listButtons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list, 1);
    listRow->addLayout(listButtons);

    sheetSize = WithControlId(new QLabel(QStringLiteral("Sheet Size:"), this), sheetSizeText);
    cardSize = WithControlId(new QLabel(QStringLiteral("Card Size:"), this), cardSizeText);
    hint = new CLabel(QString(), layoutHint, this);
    WithControlId(hint, layoutHint);
    sheetWidthField = WithControlId(new QLineEdit(this), sheetWidthEdit);
    sheetHeightField = WithControlId(new QLineEdit(this), sheetHeightEdit);
    auto* sheetUnit = WithControlId(new QLabel(QStringLiteral("inch"), this), 1168);
    sheetWidthField->setAccessibleName(QStringLiteral("Sheet width"));
    sheetHeightField->setAccessibleName(QStringLiteral("Sheet height"));
    // The sheet size edits are hidden but still carry data: ShowLayoutRecord writes a record's
    // sheet size into them, and OnSelchangeLayoutList reads it back from them.
    for (QWidget* hidden : {static_cast<QWidget*>(sheetWidthField), static_cast<QWidget*>(sheetHeightField),
                            static_cast<QWidget*>(sheetUnit)})
        hidden->hide();

    auto* others = new QGroupBox(QStringLiteral("Other Options"), this);
    cropMarksBox = WithControlId(new QCheckBox(QStringLiteral("Show crop marks"), others), cropMarksCheck);
    cornerMarksBox =
        WithControlId(new QCheckBox(QStringLiteral("Show corner marks"), others), cornerMarksCheck);
    startRowField = DigitsOnly(WithControlId(new QLineEdit(others), startRowEdit));
    startColumnField = DigitsOnly(WithControlId(new QLineEdit(others), startColumnEdit));
    startRowField->setAccessibleName(QStringLiteral("Start Printing From: Row"));
    startColumnField->setAccessibleName(QStringLiteral("Start Printing From: Column"));
    // The three buttons share one parent, which makes them exclusive, so OnOK tests two of them
    // and takes the third as the remaining case.
    front = WithControlId(new QRadioButton(QStringLiteral("Front"), others), frontButton);
    back = WithControlId(new QRadioButton(QStringLiteral("Back"), others), backButton);
    bothSides = WithControlId(new QRadioButton(QStringLiteral("Both Sides"), others), bothSidesButton);
    auto* startGrid = new QGridLayout;
    startGrid->addWidget(new QLabel(QStringLiteral("Row       Column"), others), 0, 0, 1, 2);
    startGrid->addWidget(startRowField, 1, 0);
    startGrid->addWidget(startColumnField, 1, 1);
    auto* sides = new QHBoxLayout;
    sides->addWidget(front);
    sides->addWidget(back);
    sides->addWidget(bothSides);
    auto* othersColumn = new QVBoxLayout(others);
    othersColumn->addWidget(cropMarksBox);
    othersColumn->addWidget(cornerMarksBox);
    othersColumn->addWidget(new QLabel(QStringLiteral("Start Printing From:"), others));
    othersColumn->addLayout(startGrid);
    othersColumn->addWidget(new QLabel(QStringLiteral("Side to Print:"), others));
    othersColumn->addLayout(sides);

    auto* left = new QVBoxLayout;
    left->addWidget(Caption(QStringLiteral("Select Your Print Sheet Stock / Layout:"), list, this));
    left->addLayout(listRow, 1);
    left->addWidget(sheetSize);
    left->addWidget(cardSize);
    left->addWidget(hint);
    left->addWidget(
        new QLabel(QStringLiteral("[TIP: 1 inch = 2.54 cm\nGo to Tools/Option menu to see in cm]"), this));
    left->addWidget(others);

    auto* layoutGroup = new QGroupBox(QStringLiteral("Card Printing layout"), this);
    rowsBox = WithControlId(new QComboBox(layoutGroup), rowsCombo);
    columnsBox = WithControlId(new QComboBox(layoutGroup), columnsCombo);
    rowGapField = WithControlId(new QLineEdit(layoutGroup), rowGapEdit);
    columnGapField = WithControlId(new QLineEdit(layoutGroup), columnGapEdit);
    topMarginField = WithControlId(new QLineEdit(layoutGroup), topMarginEdit);
    leftMarginField = WithControlId(new QLineEdit(layoutGroup), leftMarginEdit);
    auto* layoutGrid = new QGridLayout(layoutGroup);
    // The unit labels use the ids 1170 to 1173 without a gap, because OnInitDialog walks that
    // range to set their word. A row with a further unit label needs its id covered there too.
    const struct
    {
        const char* caption;
        QWidget* field;
        int unitId; // 0: a count without unit
    } layoutRows[] = {
        {"No. of Rows:", rowsBox, 0},
        {"No. of Columns:", columnsBox, 0},
        {"Gap between rows:", rowGapField, 1170},
        {"Gap between cols:", columnGapField, 1171},
        {"Top Margin:", topMarginField, 1172},
        {"Left Margin:", leftMarginField, 1173},
    };
    int line = 0;
    for (const auto& row : layoutRows) {
        layoutGrid->addWidget(Caption(QString::fromLatin1(row.caption), row.field, layoutGroup), line, 0);
        row.field->setAccessibleName(QString::fromLatin1(row.caption));
        layoutGrid->addWidget(row.field, line, 1);
        if (row.unitId != 0)
            layoutGrid->addWidget(WithControlId(new QLabel(QStringLiteral("inch"), layoutGroup), row.unitId),
                                  line, 2);
        ++line;
    }

    // The box receives a callback instead of data. Handlers that change a value therefore just
    // call update(), and Preview() gathers the state from the controls when it is asked.
    preview = WithControlId(new CLayoutPreviewBox(
                                QStringLiteral("Layout Preview"), [this] { return Preview(); }, this),
                            previewBox);
    preview->setFixedSize(previewSize);

    auto* quantity = new QGroupBox(QStringLiteral("Quantity"), this);
    pagesField = DigitsOnly(WithControlId(new QLineEdit(quantity), pagesEdit));
    auto* quantityRow = new QHBoxLayout(quantity);
    quantityRow->addWidget(Caption(QStringLiteral("Pages to print:"), pagesField, quantity));
    quantityRow->addWidget(pagesField);

    orientation = new CLabel(QStringLiteral("vmsg"), orientationHint, this);
    WithControlId(orientation, orientationHint);

    auto* previewRow = new QHBoxLayout;
    previewRow->addStretch();
    previewRow->addWidget(preview);
    previewRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(layoutGroup);
    right->addLayout(previewRow);
    right->addWidget(quantity);
    right->addWidget(orientation);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);

    // Kept hidden and disabled; outside the button box, which would show it again.
    auto* restore = WithControlId(new QPushButton(QStringLiteral("Restore &Defaults"), this), 1116);
    restore->setEnabled(false);
    restore->hide();
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        WithControlId(buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole), 1);
    ok->setDefault(true);
    WithControlId(buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole), 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(buttons);

    hint->setWordWrap(true);
    orientation->setWordWrap(true);

    connect(list, &QListWidget::itemSelectionChanged, this, &CPrintDlg::OnSelchangeLayoutList);
    connect(add, &QPushButton::clicked, this, &CPrintDlg::OnAddLayout);
    connect(edit, &QPushButton::clicked, this, &CPrintDlg::OnEditLayout);
    connect(remove, &QPushButton::clicked, this, &CPrintDlg::OnDeleteLayout);
    // Pages and start cell are corrected at each change of their text. Gaps and margins wait until
    // editing is finished, since correcting a half-typed gap such as "0." would replace it with
    // "0" before the decimals could follow.
    connect(pagesField, &QLineEdit::textChanged, this, &CPrintDlg::OnChangePages);
    connect(rowGapField, &QLineEdit::editingFinished, this, &CPrintDlg::OnKillfocusGapRows);
    connect(columnGapField, &QLineEdit::editingFinished, this, &CPrintDlg::OnKillfocusGapCols);
    connect(leftMarginField, &QLineEdit::editingFinished, this, &CPrintDlg::OnKillfocusLeftMargin);
    connect(topMarginField, &QLineEdit::editingFinished, this, &CPrintDlg::OnKillfocusTopMargin);
    connect(rowsBox, &QComboBox::currentIndexChanged, this, &CPrintDlg::OnSelchangeRowsCols);
    connect(columnsBox, &QComboBox::currentIndexChanged, this, &CPrintDlg::OnSelchangeRowsCols);
    connect(startRowField, &QLineEdit::textChanged, this, &CPrintDlg::OnChangeStartRow);
    connect(startColumnField, &QLineEdit::textChanged, this, &CPrintDlg::OnChangeStartCol);
    // toggled also reports the button being switched off, when another side is chosen; the message
    // belongs to switching it on.
    connect(bothSides, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnBothSides();
    });
    // OK leads to OnOK, which calls accept() only after its checks pass. The button box's accepted
    // signal is left unconnected, so it cannot close the dialog around them.
    connect(ok, &QPushButton::clicked, this, &CPrintDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The order matters: the count lists must be filled before a layout can select from them, and the
// file read before its first entry is applied. That entry then replaces the caller's counts, gaps
// and margins set here, as far as the record holds them.
void CPrintDlg::OnInitDialog()
{
    // The members into the controls, as the data exchange puts them, the distances in the
    // display unit.
    const float factor = UnitFactor();
    SetFieldText(pagesField, IntText(pagesToPrint));
    SetFieldText(rowGapField, FloatText(sheetLayout.rowGap * factor));
    SetFieldText(columnGapField, FloatText(sheetLayout.columnGap * factor));
    SetFieldText(topMarginField, FloatText(sheetLayout.topMargin * factor));
    SetFieldText(leftMarginField, FloatText(sheetLayout.leftMargin * factor));
    SetFieldText(startRowField, IntText(sheetLayout.startRow));
    SetFieldText(startColumnField, IntText(sheetLayout.startColumn));

    {
        // The first item added to an empty combo box becomes current and would signal it.
        // OnSelchangeRowsCols would then see a list of one and cut the caller's start cell to 1.
        const QSignalBlocker blockRows(rowsBox);
        const QSignalBlocker blockColumns(columnsBox);
        for (int count = 1; count <= SheetLimits::mostCells; ++count) {
            rowsBox->addItem(IntText(count));
            columnsBox->addItem(IntText(count));
        }
        // Item 0 stands for a count of 1, hence the minus 1. A count outside the list is moved to
        // its nearest end here, whereas ShowLayoutRecord leaves such a count without a choice.
        rowsBox->setCurrentIndex(std::clamp(sheetLayout.rows - 1, 0, SheetLimits::mostCells - 1));
        columnsBox->setCurrentIndex(std::clamp(sheetLayout.columns - 1, 0, SheetLimits::mostCells - 1));
    }
    cornerMarksBox->setChecked(cornerMarks);
    cropMarksBox->setChecked(cropMarks);

    // This still runs inside the constructor, so a message about the file appears before the
    // dialog does.
    LoadLayoutFile();

    hint->SetText(
            QStringLiteral("If you don't see your paper stock select a similar layout and click Add or Edit."
                           " Buy Business Card papers from office stores like Staples, Office Depot etc."))
        .SetTextColor(hintBlue);
    // Printing places the backs for a sheet turned over on its long edge; an exported sheet has none.
    const QString turning =
        callerId == exportCaller
            ? QString()
            : QStringLiteral(" Backs are printed to lie behind their fronts when the sheet is"
                             " turned over on its long edge.");
    if (Upright())
        orientation
            ->SetText(QStringLiteral("For standard vertical cards, use 'Landscape' setting"
                                     " from 'File->Print Setup' menu for printing and print-preview.") +
                      turning)
            .SetTextColor(hintRed);
    else
        orientation
            ->SetText(QStringLiteral("Please adjust card layout according to your paper size.") + turning)
            .SetTextColor(hintBlue);

    ShowSheetSizeAndSelectFirst();

    // Each opening starts with the front, whatever side the options held. Choosing Both Sides here
    // instead would bring up its message before the dialog is shown.
    front->setChecked(true);
    const QString unitWord = unit == 1 ? QStringLiteral("cm") : QStringLiteral("inch");
    // The labels were built with "inch"; a unit of 1 turns them all into "cm", matching the factor
    // applied to the distances beside them.
    for (int id = 1170; id <= 1173; ++id)
        FindControl<QLabel>(*this, id)->setText(unitWord);

    // Disabled controls keep their values, so OnOK reads them in the same way for both callers.
    if (callerId == exportCaller) {
        // Marks, start cell, side and pages do not apply to an exported sheet.
        for (QWidget* control :
             std::initializer_list<QWidget*>{cropMarksBox, cornerMarksBox, startRowField, startColumnField,
                                             front, back, bothSides, pagesField})
            control->setEnabled(false);
    }
}

void CPrintDlg::ShowSheetSizeAndSelectFirst()
{
    // sheetLayout keeps the sheet in hundredths of an inch, so 850 stands for 8.5 inches here,
    // while a PaperStockLayout record holds inches directly.
    SetFieldText(sheetWidthField, FromText(FormatDouble(sheetLayout.sheetWidth / 100.0, 2)));
    SetFieldText(sheetHeightField, FromText(FormatDouble(sheetLayout.sheetHeight / 100.0, 2)));
    // Without a layout there is nothing to select; the sheet keeps the caller's size.
    if (list->count() == 0)
        return;
    {
        // The call below applies the record whether or not the selection would have signalled a
        // change; the blocker keeps it from being applied twice.
        const QSignalBlocker block(list);
        list->setCurrentRow(0);
    }
    OnSelchangeLayoutList();
}

// Display units per inch. Distances are multiplied by it to be shown and divided by it when read
// back, so each conversion in this dialog has to use the same factor.
float CPrintDlg::UnitFactor() const
{
    return DisplayUnit::PerInch(unit);
}

void CPrintDlg::SetFieldText(QLineEdit* edit, const QString& text)
{
    // Without the blocker, a correction written from a textChanged handler would call that handler
    // again.
    const QSignalBlocker block(edit);
    edit->setText(text);
}

// Reads the file into layouts and lists the names, but selects nothing: each caller chooses an
// entry afterwards. When the file is missing or cannot be opened, the list stays as it was.
void CPrintDlg::LoadLayoutFile()
{
    const PaperStockFile::ReadResult result = layouts.Read(layoutPath);
    if (result == PaperStockFile::ReadResult::cannotOpen || result == PaperStockFile::ReadResult::missing) {
        ShowMessageBox("The file paperstock.lay containg the layouts could not be opened. \nYou may need to "
                       "reinstall the application to correct this problem.\nYou can look at our support web "
                       "site for other solutions.");
        return;
    }
    // An oversized file offers no layouts: its records are dropped before the list is filled, and
    // the message follows once the list is settled.
    if (result == PaperStockFile::ReadResult::tooLarge)
        layouts.records.clear();
    // Clearing the list would otherwise signal a lost selection and run OnSelchangeLayoutList in
    // the middle of the rebuild.
    const QSignalBlocker block(list);
    list->clear();
    // Row n of the list is record n, and the handlers use the row directly as an index into
    // records. Entries therefore must not be sorted or skipped. Fewer names than records is
    // reported below as a corrupted file.
    const int listed = layouts.ListedCount();
    for (int index = 0; index < listed; ++index)
        list->addItem(Windows1252::ToQString(layouts.Name(index)));
    // The shift by 20 turns bytes into megabytes of 1048576 bytes.
    if (result == PaperStockFile::ReadResult::tooLarge)
        ShowMessageBox(
            "The file paperstock.lay containing the layouts is too large to be read: it may hold at "
            "most " +
            std::to_string(PaperStockFile::mostRecords) + " layouts in " +
            std::to_string(PaperStockFile::largestFile >> 20) + " MB.");
    else if (listed < static_cast<int>(layouts.records.size()))
        ShowMessageBox(
            "The file paperstock.lay containg the layouts is corrupted. \nYou may need to reinstall the "
            "application to correct this problem.\nYou can look at our support web site for other "
            "solutions.");
}

// Add, Edit and Delete call this before they touch a record or open a dialog, because saving
// rewrites the file from the records in memory.
bool CPrintDlg::LayoutFileCanChange() const
{
    if (layouts.CanRewrite())
        return true;
    ShowMessageBox(
        "The layouts cannot be added, edited or deleted: the file paperstock.lay could not be read "
        "completely, and saving it would lose the layouts that could not be read.\nPlease repair or "
        "replace the file.");
    return false;
}

// A failure is only reported, not returned. The callers read the file again in either case, which
// brings the records and the list back to what the file holds.
void CPrintDlg::SaveLayoutFile()
{
    if (!layouts.Write(layoutPath))
        ShowMessageBox(
            "File paperstock.lay could not be opened. \nIf it is opened by another application, please "
            "close it.");
}

// Puts a record into sheetLayout and the controls. An index of -1, which SelectedLayout gives when
// nothing is selected, changes nothing.
void CPrintDlg::ApplyLayoutRecord(int index)
{
    if (index < 0 || index >= static_cast<int>(layouts.records.size()))
        return;
    PaperStockLayout record;
    const int read = record.ReadFields(layouts.records[static_cast<std::size_t>(index)]);
    // An upright card takes the record turned, and of a record that ends early only the turned
    // pairs it has whole.
    const bool upright = Upright();
    // Of 9 fields read, an upright card uses 8: the ninth is the card width, which cannot be
    // swapped with a height that is missing. A card that is not upright uses all 9.
    ShowLayoutRecord(upright ? record.Turned() : record, upright ? read - read % 2 : read);
    // New rows or columns may leave the start cell off the grid.
    OnChangeStartRow();
    OnChangeStartCol();
    preview->update();
}

// available counts the values present from the front of the record, and each step tests its
// position against it. With 6, the counts, gaps and margins are set, while the sheet and card size
// texts stay as they were.
void CPrintDlg::ShowLayoutRecord(const PaperStockLayout& record, int available)
{
    // A record that ends early fills the values it has, in its own order: rows, columns, the gap
    // between columns and between rows, top and left margin, sheet width and height, card width
    // and height.
    sheetLayout = record.AppliedTo(sheetLayout, available);
    const float factor = UnitFactor();
    // The edits get two decimals, and OnOK takes gaps and margins back from the edits, so the
    // figure shown is the one that counts.
    const auto shown = [factor](float inches) { return FromText(FormatFloat(inches * factor, 2)); };

    const std::pair<QComboBox*, int> counts[] = {{rowsBox, record.rows}, {columnsBox, record.columns}};
    for (int value = 0; value < 2 && value < available; ++value) {
        const auto [box, count] = counts[value];
        const QSignalBlocker block(box);
        // A count outside the list leaves the box without a choice. OnOK then asks for one, and
        // until that time the start cell is held at 1.
        box->setCurrentIndex(SheetLimits::IsCellCount(count) ? count - 1 : -1);
    }
    const std::pair<QLineEdit*, float> fields[] = {
        {columnGapField, record.columnGap},   {rowGapField, record.rowGap},
        {topMarginField, record.topMargin},   {leftMarginField, record.leftMargin},
        {sheetWidthField, record.sheetWidth}, {sheetHeightField, record.sheetHeight}};
    // The table begins with the record's value 2, after the two counts, hence the offset. With 5
    // available, the column gap, row gap and top margin are filled.
    for (int value = 2; value < 8 && value < available; ++value)
        SetFieldText(fields[value - 2].first, shown(fields[value - 2].second));
    // Forgotten first, so a record without a card size does not leave the previous layout's size
    // for the check on OK.
    layoutCard.reset();
    if (available >= 10)
        layoutCard = QSizeF(record.cardWidth, record.cardHeight);

    const QString unitWord = unit == 1 ? QStringLiteral(" cm") : QStringLiteral(" inch");
    const auto sizeText = [&](const char* what, float width, float height) {
        return QString::fromLatin1(what) + shown(width) + QStringLiteral(" x ") + shown(height) + unitWord;
    };
    if (available >= 8)
        sheetSize->setText(sizeText("Sheet Size: ", record.sheetWidth, record.sheetHeight));
    if (available >= 10)
        cardSize->setText(sizeText("Card Size: ", record.cardWidth, record.cardHeight));
}

// Runs when the user selects another entry, and once at the start. After applying the record it
// takes the sheet size back from the hidden edits as whole hundredths of an inch.
void CPrintDlg::OnSelchangeLayoutList()
{
    ApplyLayoutRecord(SelectedLayout());
    const double factor = UnitFactor();
    const auto rounded = [factor](const QLineEdit* edit) {
        // At 2.54 cm to the inch, "21.59" gives 8.5, then 850 after scaling and rounding.
        // SaturatedInt receives the result as a double, so a huge number is not cast to int
        // directly.
        return SheetLimits::SaturatedInt(std::floor(LeadingDouble(Text(edit)) / factor * 100.0 + 0.5));
    };
    sheetLayout.sheetWidth = rounded(sheetWidthField);
    sheetLayout.sheetHeight = rounded(sheetHeightField);
    preview->update();
}

// Asks for the selected item, not the current row, since a Qt list can have a current row that is
// not selected. The result is -1 without a selection.
int CPrintDlg::SelectedLayout() const
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Called after the file was read again, when the list may be shorter than expected: if adding to
// five layouts failed, index 5 is asked for and 4 is chosen.
void CPrintDlg::SelectAndApply(int index)
{
    if (list->count() == 0)
        return;
    // A change the file did not take leaves the list as the file holds it: the nearest entry
    // stays chosen.
    index = std::clamp(index, 0, list->count() - 1);
    {
        const QSignalBlocker block(list);
        list->setCurrentRow(index);
    }
    ApplyLayoutRecord(index);
}

// Prepares the data of the layout dialog in the display unit. It returns false, with fields
// unchanged, when the index has no record or the record cannot be parsed.
bool CPrintDlg::LayoutToEdit(int index, PrintLayoutFields& fields) const
{
    std::optional<PaperStockLayout> layout;
    // Without any layout read, Add starts from a common one instead.
    if (list->count() == 0)
        layout = DefaultLayout();
    else if (index >= 0 && index < static_cast<int>(layouts.records.size()))
        layout = PaperStockLayout::Parse(layouts.records[static_cast<std::size_t>(index)]);
    if (!layout)
        return false;
    // Assigns only the PaperStockLayout part of fields; the unit and the card's direction are set
    // separately below.
    static_cast<PaperStockLayout&>(fields) = layout->Scaled(UnitFactor());
    fields.unit = unit;
    fields.upright = Upright() ? 1 : 0;
    return true;
}

// The new layout starts from the selected one, or from the first when none is selected, as max
// turns -1 into 0. Cancelling the layout dialog leaves the records and the file untouched.
void CPrintDlg::OnAddLayout()
{
    if (!LayoutFileCanChange())
        return;
    PrintLayoutFields fields;
    if (!LayoutToEdit(std::max(SelectedLayout(), 0), fields))
        return;
    fields.name = "My Print Layout";
    if (!ModalDialog<PrintLayoutFields>::Run(fields))
        return;
    // An empty last record (a file ending in a separator) gives way to the new layout.
    std::vector<std::string>& records = layouts.records;
    if (!records.empty() && records.back().empty())
        records.pop_back();
    // Taken after an empty last record was dropped, so it is the index at which the new record
    // stands once the file has been read again.
    const int added = static_cast<int>(records.size());
    records.push_back(fields.Compose(3));
    SaveLayoutFile();
    LoadLayoutFile();
    SelectAndApply(added);
}

// Needs a selection, unlike Add. The layout dialog works on a separate PrintLayoutFields, so the
// record changes only after OK there, and it is replaced in place, which keeps the index valid for
// the new selection.
void CPrintDlg::OnEditLayout()
{
    if (!LayoutFileCanChange())
        return;
    const int index = SelectedLayout();
    if (index < 0)
        return;
    PrintLayoutFields fields;
    if (!LayoutToEdit(index, fields))
        return;
    if (!ModalDialog<PrintLayoutFields>::Run(fields))
        return;
    layouts.records[static_cast<std::size_t>(index)] = fields.Compose(4);
    SaveLayoutFile();
    LoadLayoutFile();
    SelectAndApply(index);
}

void CPrintDlg::OnDeleteLayout()
{
    if (!LayoutFileCanChange())
        return;
    const int index = SelectedLayout();
    if (index < 0) {
        ShowMessageBox("Please select a print sheet layout to delete.");
        return;
    }
    // The check comes before the question, so the user is not asked to confirm a deletion that
    // would be refused.
    if (list->count() <= 1) {
        ShowMessageBox("All layouts cannot be deleted! \nAt lease one layout should be present.");
        return;
    }
    const std::string question =
        "Are you sure you want to delete this print sheet layout?\n\n" + layouts.Name(index);
    if (ShowMessageBox(question, IMessageBox::Buttons::yesNo, IMessageBox::Icon::information) !=
        IMessageBox::Answer::yes)
        return;
    layouts.records.erase(layouts.records.begin() + index);
    SaveLayoutFile();
    LoadLayoutFile();
    // Chooses the entry before the deleted one: after deleting row 3 it is row 2. After deleting
    // row 0 it is row 0 again, which now holds the former second layout.
    SelectAndApply(std::max(index - 1, 0));
}

// Runs at each change of the text. A count above mostPages becomes 1, not the largest count
// allowed.
void CPrintDlg::OnChangePages()
{
    const int pages = LeadingInt(Text(pagesField));
    if (pages <= 0 || pages > mostPages)
        SetFieldText(pagesField, QStringLiteral("1"));
}

// Replaces what reads as zero or less by 0 and anything above largestGap by that limit. The limit
// is compared with the number as typed, so it is the same figure in inches and centimetres.
void CPrintDlg::CorrectGap(QLineEdit* edit)
{
    const float value = LeadingFloat(Text(edit));
    if (value <= 0.0f)
        SetFieldText(edit, QStringLiteral("0"));
    else if (value > largestGap)
        SetFieldText(edit, FloatText(largestGap));
    preview->update();
}

void CPrintDlg::CorrectMargin(QLineEdit* edit)
{
    // A margin out of range is emptied: OK then asks for a number.
    const float value = LeadingFloat(Text(edit));
    // Zero is a valid margin and passes. Both limits apply to the typed number in the display
    // unit, as they do for gaps.
    if (value < 0.0f || value > largestGap)
        SetFieldText(edit, QString());
    preview->update();
}

void CPrintDlg::OnKillfocusGapRows()
{
    CorrectGap(rowGapField);
}

void CPrintDlg::OnKillfocusGapCols()
{
    CorrectGap(columnGapField);
}

void CPrintDlg::OnKillfocusLeftMargin()
{
    CorrectMargin(leftMarginField);
}

void CPrintDlg::OnKillfocusTopMargin()
{
    CorrectMargin(topMarginField);
}

void CPrintDlg::OnSelchangeRowsCols()
{
    // Fewer rows or columns may cut off the start cell: with start row 5, choosing 3 rows moves it
    // to 3.
    OnChangeStartRow();
    OnChangeStartCol();
    preview->update();
}

// Brings one start field into range and stores it in its member at once, since Preview copies the
// start cell from sheetLayout and does not read these edits.
void CPrintDlg::CorrectStartCell(QLineEdit* edit, std::int32_t& member, const QComboBox* counts)
{
    // From 1 to the count chosen; with no count chosen the cell stays at 1.
    const int most = std::max(counts->currentIndex() + 1, 1);
    const int cell = std::clamp(LeadingInt(Text(edit)), 1, most);
    member = cell;
    // The text is replaced only when it differs, because setText would move the cursor to the end
    // at each keystroke. "03" is rewritten as "3".
    if (edit->text() != IntText(cell))
        SetFieldText(edit, IntText(cell));
    preview->update();
}

void CPrintDlg::OnChangeStartRow()
{
    CorrectStartCell(startRowField, sheetLayout.startRow, rowsBox);
}

void CPrintDlg::OnChangeStartCol()
{
    CorrectStartCell(startColumnField, sheetLayout.startColumn, columnsBox);
}

// Only informs the user; the side itself is read from the buttons in OnOK.
void CPrintDlg::OnBothSides()
{
    ShowMessageBox("Select this option if your card has content in both sides,"
                   "\nand your printer supports 2-sided (duplex) printing."
                   "\n\nIf your printer does not support 2-sided (duplex) printing "
                   "\nyou can print front-side and then"
                   "\nturn the print-sheet over and print the back side. ");
}

// Accepts a field only when the whole text, apart from white space around it, is a number: " 1.5 "
// passes, "1.5 in" does not. On failure the field gets the focus with its text selected, and value
// keeps what it held.
bool CPrintDlg::ReadFloatField(QLineEdit* edit, float& value)
{
    const std::string text = Text(edit);
    const std::string_view trimmed = TrimWhiteSpace(text);
    std::size_t consumed = 0;
    const float number = LeadingFloat(trimmed, &consumed);
    if (trimmed.empty() || consumed != trimmed.size()) {
        ShowMessageBox("Please enter a number.");
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    value = number;
    return true;
}

// Checks the fields, writes them into the options and closes the dialog. Each early return leaves
// it open for the user to correct the entry.
void CPrintDlg::OnOK()
{
    // The corrections of leaving a field hold however OK was reached.
    CorrectGap(rowGapField);
    CorrectGap(columnGapField);
    CorrectMargin(topMarginField);
    CorrectMargin(leftMarginField);
    OnChangeStartRow();
    OnChangeStartCol();

    // The side is stored as 1 for front, 2 for back and -1 for both.
    sideToPrint = front->isChecked() ? 1 : back->isChecked() ? 2 : -1;
    // The four distances go into locals first, so an entry that is not a number stops OK before
    // any of them reaches sheetLayout. The conditions below stop at the first bad field, so one
    // message appears at a time.
    float typedRowGap = 0.0f;
    float typedColumnGap = 0.0f;
    float typedTopMargin = 0.0f;
    float typedLeftMargin = 0.0f;
    if (!ReadFloatField(rowGapField, typedRowGap) || !ReadFloatField(columnGapField, typedColumnGap) ||
        !ReadFloatField(topMarginField, typedTopMargin) || !ReadFloatField(leftMarginField, typedLeftMargin))
        return;
    // A layout whose counts lie outside the lists leaves them without a choice: a sheet without
    // cells would print blank pages.
    if (rowsBox->currentIndex() < 0 || columnsBox->currentIndex() < 0) {
        ShowMessageBox("Please choose the number of rows and columns.");
        return;
    }
    // The distances typed in the display unit go back in inches.
    const float factor = UnitFactor();
    pagesToPrint = LeadingInt(Text(pagesField));
    // At 2.54 cm to the inch, a typed 1.27 is stored as 0.5 inches.
    sheetLayout.rowGap = typedRowGap / factor;
    sheetLayout.columnGap = typedColumnGap / factor;
    sheetLayout.topMargin = typedTopMargin / factor;
    sheetLayout.leftMargin = typedLeftMargin / factor;
    sheetLayout.rows = rowsBox->currentIndex() + 1;
    sheetLayout.columns = columnsBox->currentIndex() + 1;
    cropMarks = cropMarksBox->isChecked();
    cornerMarks = cornerMarksBox->isChecked();
    sheetLayout.startRow = LeadingInt(Text(startRowField));
    sheetLayout.startColumn = LeadingInt(Text(startColumnField));
    // The members already hold the typed values at this point. Declining keeps the dialog open,
    // and the next OK writes them all again.
    if (!AcceptLayoutsCardSize())
        return;
    accept();
}

// Asks for confirmation when the layout was made for another card size. A layout whose record gave
// no card size cannot be compared and is accepted without a question.
bool CPrintDlg::AcceptLayoutsCardSize()
{
    if (!layoutCard)
        return true;
    // Card sizes are whole hundredths of an inch: a layout within one of them is made for this card.
    constexpr double sameSize = 1.0 + 1e-3;
    // Inches become hundredths to match the document's size. For a card 350 wide, 3.49 inches
    // gives 349 and passes, while 3.37 gives 337 and leads to the question. The extra thousandth
    // absorbs float error, as 3.49f is not exactly 3.49.
    const QSizeF layoutHundredths = *layoutCard * 100.0;
    if (std::abs(layoutHundredths.width() - documentCardWidth) <= sameSize &&
        std::abs(layoutHundredths.height() - documentCardHeight) <= sameSize)
        return true;
    // Both sizes as the Card Size text shows a layout's.
    const float factor = UnitFactor();
    const std::string unitWord = unit == 1 ? " cm" : " inch";
    const auto size = [&](double widthInches, double heightInches) {
        return FormatFloat(static_cast<float>(widthInches) * factor, 2) + " x " +
               FormatFloat(static_cast<float>(heightInches) * factor, 2) + unitWord;
    };
    const std::string question =
        "The card's size, " + size(documentCardWidth / 100.0, documentCardHeight / 100.0) +
        ", differs from the card size of the layout chosen, " +
        size(layoutCard->width(), layoutCard->height()) +
        ": the cards will not line up with the stock.\n\nDo you want to use this layout anyway? Choose No to "
        "pick another layout.";
    // Any answer other than Yes counts as a refusal.
    return ShowMessageBox(question, IMessageBox::Buttons::yesNo, IMessageBox::Icon::warning) ==
           IMessageBox::Answer::yes;
}

// Combines sheetLayout with the counts, gaps and margins now in the controls, so the preview shows
// changes before OK stores them. The sheet size and start cell come from sheetLayout, which the
// handlers keep current.
LayoutPreview CPrintDlg::Preview() const
{
    const float factor = UnitFactor();
    LayoutPreview preview;
    preview.sheetLayout = sheetLayout;
    // Read without a message, unlike in OnOK, because the preview may be drawn while a number is
    // half typed.
    preview.sheetLayout.leftMargin = LeadingFloat(Text(leftMarginField)) / factor;
    preview.sheetLayout.topMargin = LeadingFloat(Text(topMarginField)) / factor;
    preview.sheetLayout.columnGap = LeadingFloat(Text(columnGapField)) / factor;
    preview.sheetLayout.rowGap = LeadingFloat(Text(rowGapField)) / factor;
    // A box without a choice has index -1 and gives a count of 0, so the code that draws the
    // preview has to cope with a sheet without cells.
    preview.sheetLayout.rows = rowsBox->currentIndex() + 1;
    preview.sheetLayout.columns = columnsBox->currentIndex() + 1;
    return preview;
}
