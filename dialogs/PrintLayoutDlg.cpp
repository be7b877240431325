/*
 * Builds and runs a form for one paper-stock layout: the constructor copies the caller's record
 * into the dialog's own base, creates the controls and then fills them from that copy. The
 * controls are tagged with numeric ids and looked up again by id, so no pointers to them are kept.
 * Decimals come in already in the display unit and are shown as they are, while OK divides them
 * back to inches. The record's members change only once every check in OnOK has passed; Cancel or
 * a refused OK leaves them as they came in.
 */
#include "dialogs/PrintLayoutDlg.h"

#include "dialogs/DialogControl.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "framework/MessageBox.h"
#include "framework/TextHelpers.h"
#include "framework/Windows1252.h"
#include "output/SheetLimits.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A caption, its edit and the unit after it, on one row of a grid.
struct FieldRow
{
    int captionId;
    const char* caption;
    int editId;
    int unitId; // 0: no unit (rows and columns)
};

// Fills a grid from row 0, so it suits a grid that is still empty; a second call on the same grid
// would put its rows over the first ones. Captions and units get ids too, because OnInitDialog and
// SwapLayoutLabels rewrite their text later.
void AddFieldRows(QWidget& dialog, QGridLayout& grid, std::initializer_list<FieldRow> rows)
{
    int line = 0;
    for (const FieldRow& row : rows) {
        auto* caption = WithControlId(new QLabel(QString::fromLatin1(row.caption), &dialog), row.captionId);
        auto* edit = WithControlId(new QLineEdit(&dialog), row.editId);
        caption->setBuddy(edit);
        grid.addWidget(caption, line, 0);
        grid.addWidget(edit, line, 1);
        // The unit goes in column 2. Its "inch" is only a start text, which OnInitDialog replaces
        // with the word for the unit in use.
        if (row.unitId != 0)
            grid.addWidget(WithControlId(new QLabel(QStringLiteral("inch"), &dialog), row.unitId), line, 2);
        ++line;
    }
}

QString Decimal(float value)
{
    return QString::fromStdString(FormatFloat(value, 2));
}

// The record holds its name as Windows-1252 bytes, so the text is converted here and converted
// back with ToQString when the field is filled.
std::string Text(const QLineEdit* edit)
{
    return Windows1252::FromQString(edit->text());
}

} // namespace

// The controls must exist before any lookup by id, so the fields are filled at the very end.
CPrintLayoutDlg::CPrintLayoutDlg(const PrintLayoutFields& fields, QWidget* parent)
    : QDialog(parent)
    , PrintLayoutFields(fields)
{
    setWindowTitle(QStringLiteral("Edit Print Layout"));

    auto* nameCaption = new QLabel(QStringLiteral("Layout Name:"), this);
    // This local hides the record's member of the same name until the constructor ends;
    // OnInitDialog reads the member.
    auto* name = WithControlId(new QLineEdit(this), nameEdit);
    nameCaption->setBuddy(name);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameCaption);
    nameRow->addWidget(name, 1);

    auto* layoutGroup = new QGroupBox(QStringLiteral("Print layout"), this);
    auto* layoutGrid = new QGridLayout(layoutGroup);
    AddFieldRows(*this, *layoutGrid,
                 {{1179, "No. of Rows:", rowsEdit, 0},
                  {1180, "No. of Columns:", columnsEdit, 0},
                  {1181, "Gap between rows:", rowGapEdit, 1170},
                  {1182, "Gap between cols:", columnGapEdit, 1171},
                  {1183, "Top Margin:", topMarginEdit, 1172},
                  {1184, "Left Margin:", leftMarginEdit, 1173}});
    // Works only after AddFieldRows has created the two edits, since Edit finds them by id.
    DigitsOnly(Edit(rowsEdit));
    DigitsOnly(Edit(columnsEdit));

    auto* sheetGroup = new QGroupBox(QStringLiteral("Sheet Size"), this);
    auto* sheetGrid = new QGridLayout(sheetGroup);
    AddFieldRows(*this, *sheetGrid,
                 {{1185, "Width:", sheetWidthEdit, 1168}, {1186, "Height:", sheetHeightEdit, 1169}});
    auto* cardGroup = new QGroupBox(QStringLiteral("Card Size"), this);
    auto* cardGrid = new QGridLayout(cardGroup);
    AddFieldRows(*this, *cardGrid,
                 {{1187, "Card Width:", cardWidthEdit, 1174}, {1188, "Card Height:", cardHeightEdit, 1175}});

    auto* sizes = new QVBoxLayout;
    sizes->addWidget(sheetGroup);
    sizes->addWidget(cardGroup);
    sizes->addWidget(
        new QLabel(QStringLiteral("[TIP: 1 inch = 2.54 cm\nGo to Tools/Option menu to see in cm]"), this));
    sizes->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(layoutGroup);
    groups->addLayout(sizes);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        WithControlId(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), 1);
    ok->setDefault(true);
    WithControlId(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), 2);
    // OK goes to OnOK and not straight to accept(), so the dialog stays open when a value is
    // refused.
    connect(ok, &QPushButton::clicked, this, &CPrintLayoutDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(nameRow);
    column->addLayout(groups);
    column->addWidget(buttons);

    OnInitDialog();
}

QLineEdit* CPrintLayoutDlg::Edit(int id) const
{
    return FindControl<QLineEdit>(*this, id);
}

QLabel* CPrintLayoutDlg::Caption(int id) const
{
    return FindControl<QLabel>(*this, id);
}

// Copies the record into the fields without converting: the caller has already put the decimals in
// the display unit named by the unit member.
void CPrintLayoutDlg::OnInitDialog()
{
    Edit(nameEdit)->setText(Windows1252::ToQString(name));
    Edit(rowsEdit)->setText(QString::fromStdString(IntToString(rows)));
    Edit(columnsEdit)->setText(QString::fromStdString(IntToString(columns)));
    Edit(columnGapEdit)->setText(Decimal(columnGap));
    Edit(rowGapEdit)->setText(Decimal(rowGap));
    Edit(leftMarginEdit)->setText(Decimal(leftMargin));
    Edit(topMarginEdit)->setText(Decimal(topMargin));
    Edit(cardWidthEdit)->setText(Decimal(cardWidth));
    Edit(cardHeightEdit)->setText(Decimal(cardHeight));
    Edit(sheetWidthEdit)->setText(Decimal(sheetWidth));
    Edit(sheetHeightEdit)->setText(Decimal(sheetHeight));
    if (upright == 1)
        SwapLayoutLabels();
    const QString unitWord = unit == 1 ? QStringLiteral("cm") : QStringLiteral("inch");
    // The eight unit labels have consecutive ids, 1168 to 1175. A label added outside that range
    // would keep "inch" even when the unit is cm.
    for (int id = 1168; id <= 1175; ++id)
        Caption(id)->setText(unitWord);
}

// Changes captions only. For an upright card the field rowsEdit is captioned "No. of Columns:",
// yet its number is still read into rows, so OnOK needs no special case for turned layouts.
void CPrintLayoutDlg::SwapLayoutLabels()
{
    const struct
    {
        int id;
        const char* caption;
    } turned[] = {
        {1179, "No. of Columns:"},
        {1180, "No. of Rows:"},
        {1181, "Gap between cols:"},
        {1182, "Gap between rows"},
        {1183, "Left Margin"},
        {1184, "Top Margin"},
        {1185, "Height"},
        {1186, "Width"},
        {1187, "Height"},
        {1188, "Width"},
    };
    for (const auto& label : turned)
        Caption(label.id)->setText(QString::fromLatin1(label.caption));
}

// A field holding nothing but white space counts as empty, the name included.
bool CPrintLayoutDlg::AllFieldsFilled() const
{
    for (const int id : {nameEdit, rowsEdit, columnsEdit, columnGapEdit, rowGapEdit, leftMarginEdit,
                         topMarginEdit, cardWidthEdit, cardHeightEdit, sheetWidthEdit, sheetHeightEdit})
        if (TrimWhiteSpace(Text(Edit(id))).empty())
            return false;
    return true;
}

void CPrintLayoutDlg::OnOK()
{
    if (!AllFieldsFilled()) {
        ShowMessageBox("Please enter data in all boxes");
        return;
    }
    // Collected in a local record first, so that a refusal further down leaves the dialog's
    // members untouched.
    PaperStockLayout typed;
    typed.name = Text(Edit(nameEdit));
    typed.rows = LeadingInt(Text(Edit(rowsEdit)));
    typed.columns = LeadingInt(Text(Edit(columnsEdit)));
    const float factor = DisplayUnit::PerInch(unit);
    // Brings a typed length back to inches: with 2.54 units per inch, 5.08 typed in cm becomes 2
    // inches.
    const auto inches = [&](int id) { return LeadingFloat(Text(Edit(id))) / factor; };
    typed.columnGap = inches(columnGapEdit);
    typed.rowGap = inches(rowGapEdit);
    typed.leftMargin = inches(leftMarginEdit);
    typed.topMargin = inches(topMarginEdit);
    typed.cardWidth = inches(cardWidthEdit);
    typed.cardHeight = inches(cardHeightEdit);
    typed.sheetWidth = inches(sheetWidthEdit);
    typed.sheetHeight = inches(sheetHeightEdit);

    // A layout is stored for good: one that printing or the preview cannot divide by never is.
    if (!SheetLimits::IsCellCount(typed.rows) || !SheetLimits::IsCellCount(typed.columns)) {
        ShowMessageBox("The number of rows and columns must be from 1 to 20.");
        return;
    }
    // Checked after the conversion to inches, so the limits are the same whichever unit was typed.
    for (const float size : {typed.sheetWidth, typed.sheetHeight, typed.cardWidth, typed.cardHeight}) {
        if (!SheetLimits::IsExtent(SheetLimits::Hundredths(size))) {
            ShowMessageBox("Sheet and card sizes must be greater than 0 and at most 5 metres.");
            return;
        }
    }
    // Assigns only the PaperStockLayout part; what PrintLayoutFields adds to it keeps the caller's
    // values. It must come before accept(), as the caller reads the members once the dialog has
    // closed.
    static_cast<PaperStockLayout&>(*this) = typed;
    accept();
}
