/*
 * Collects the export choices in the members inherited from ExportOptions, starting from a copy of
 * the caller's. The constructor builds and connects the controls, then OnInitDialog fills them.
 * Browse and OK both settle the file name and type through TakeTypeFromPath, which also derives
 * isImage and moves a picture to the current side. Members change along the way, so they hold the
 * complete choice only after OnOK has reached accept().
 */
#include "dialogs/PDFOptionsDlg.h"

#include "framework/AppFolders.h"
#include "framework/DisplayUnit.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/TextHelpers.h"
#include "output/ExportFileName.h"
#include "output/ExportMessages.h"
#include "output/LayoutDialog.h"
#include "view/Label.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Descriptions and patterns alternate between the bars. The order of the pairs must match
// filterKinds and the two filter constants below, because the file dialog reports the choice as a
// position in this text.
const char* const fileFilter = "PDF file(*.pdf)|*.pdf|Bitmap image(*.bmp)|*.bmp|JPEG image(*.jpg)|*.jpg|"
                               "GIF image(*.gif)|*.gif|PNG image(*.png)|*.png|Tiff image(*.tif)|*.tif||";
// The kind of file of each entry of the filter, from 1.
const char* const filterKinds[] = {"pdf", "bmp", "jpg", "gif", "png", "tif"};
constexpr int pdfFilter = 1;
// Counted from 1 as the dialog does, so entry 5 is filterKinds[4], "png".
constexpr int pngFilter = 5;

// These two are positions in modeCombo and must follow the order in which OnInitDialog adds its
// entries.
constexpr int sheetMode = 0;
constexpr int oneCardMode = 1;
// The DPI list runs from 100 to 600; 300 is chosen at first.
constexpr int firstDpiChoice = 2;
// An index, not a resolution: entry 3 of the list is 400 DPI, so OnOK asks about the waiting time
// from 400 DPI up.
constexpr int slowPdfDpiChoice = 3;

const char* const fileTypeTips =
    "You can export your card as an image or pdf file.\nHere are some tips:\n"
    "\nPDF - this is for opening and printing from Adobe Acrobat."
    "\nPNG - this does not lose any image quality and also file size becomes less."
    "\nJPG - this reduces file size but loses image quality."
    "\nBMP - this does not lose any image quality but image size becomes huge."
    "\nGIF - this saves limited color.";
const char* const dpiTips =
    "DPI (dots per inch)\n============================\n"
    "DPI is a print quality measure.\nHere are some tips:\n"
    "If you want to print your cards from this image or pdf file\nat your local store "
    "(e.g. Kinko's), we recommend an DPI resolution \nof at least 300."
    "\n\nImages with higher DPI resolution produces better \nprint quality, but the file "
    "size becomes bigger."
    "\n\nNote: This dpi setting only affects the vector elements \nlike text, lines, boxes "
    "etc.";

QString Text(const char* text)
{
    return QString::fromLatin1(text);
}

// Returns the widget with its own type, so that a new control can be named right inside the
// constructor's initialiser list.
template <class Widget>
Widget* Named(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// The one id serves twice: as the object name and as the control id by which OnNotify tells the
// links apart.
CLabel* HelpLink(const char* text, int id, QWidget* parent)
{
    auto* label = Named(new CLabel(Text(text), id, parent), id);
    label->SetLink(true, true)
        .SetTextColor(0xFF0000)
        .SetFontUnderline(true)
        .SetFontSize(9)
        .SetLinkCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// The radio buttons are created inside sidesGroup, so that member has to be declared before them
// in the class: members are initialised in the order of declaration, whatever the order of this
// list.
CPDFOptionsDlg::CPDFOptionsDlg(const ExportOptions& options, QWidget* parent)
    : QDialog(parent)
    , ExportOptions(options)
    , fileEdit(Named(new QLineEdit(this), 1144))
    , browseButton(Named(new QPushButton(QStringLiteral("Browse..."), this), 1142))
    , fileTypeHelp(HelpLink("Click for help on File Type!", 1209, this))
    , dpiCombo(Named(new QComboBox(this), 1174))
    , dpiHelp(HelpLink("Click here for Help on DPI", 1210, this))
    , sidesGroup(Named(new QGroupBox(QStringLiteral("Sides to export"), this), 1208))
    , bothSidesRadio(Named(new QRadioButton(QStringLiteral("Export both sides"), sidesGroup), 1189))
    , currentSideRadio(Named(new QRadioButton(QStringLiteral("Export current side"), sidesGroup), 1165))
    , modeCombo(Named(new QComboBox(this), 1207))
    , layoutSummary(Named(new QLabel(this), 1205))
    , changeButton(Named(new QPushButton(QStringLiteral("Change..."), this), 1151))
{
    setWindowTitle(QStringLiteral("Options - Save As PDF or Image"));
    setObjectName(QStringLiteral("320"));

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("File name:"), this);
    fileLabel->setBuddy(fileEdit);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    auto* dpiRow = new QHBoxLayout;
    auto* dpiLabel = new QLabel(QStringLiteral("Quality (DPI):"), this);
    dpiLabel->setBuddy(dpiCombo);
    dpiRow->addWidget(dpiLabel);
    dpiRow->addWidget(dpiCombo);
    dpiRow->addWidget(dpiHelp, 1);
    // Entry i stands for (i + 1) * 100 DPI. OnOK computes dpiFactor from the index alone, so
    // another step or starting value would have to be changed there too.
    for (int dpi = 100; dpi <= 600; dpi += 100)
        dpiCombo->addItem(QString::number(dpi));

    auto* sidesLayout = new QVBoxLayout(sidesGroup);
    sidesLayout->addWidget(bothSidesRadio);
    sidesLayout->addWidget(currentSideRadio);

    auto* layoutGroup = new QGroupBox(QStringLiteral("Current Card Layout"), this);
    auto* layoutBox = new QGridLayout(layoutGroup);
    layoutSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // UpdateLayoutSummary writes seven lines: the card count, the rule, rows with columns, two
    // margins and two gaps. Reserving them keeps the room when the shorter one-card text takes
    // their place.
    layoutSummary->setMinimumHeight(fontMetrics().lineSpacing() * 7);
    layoutBox->addWidget(layoutSummary, 0, 0);
    layoutBox->addWidget(changeButton, 0, 1, Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(fileTypeHelp);
    layout->addLayout(dpiRow);
    layout->addWidget(sidesGroup);
    layout->addWidget(modeCombo);
    layout->addWidget(layoutGroup);
    layout->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, &CPDFOptionsDlg::OnBrowse);
    connect(changeButton, &QPushButton::clicked, this, &CPDFOptionsDlg::OnChangeLayout);
    connect(modeCombo, &QComboBox::currentIndexChanged, this, &CPDFOptionsDlg::OnSelchangeExportMode);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPDFOptionsDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fileTypeHelp, &CLabel::notified, this, &CPDFOptionsDlg::OnNotify);
    connect(dpiHelp, &CLabel::notified, this, &CPDFOptionsDlg::OnNotify);

    // Comes after all controls exist, since it fills them and reads the members copied from the
    // caller.
    OnInitDialog();
    // Toggled rather than clicked, so a screen reader's press warns as a click does; connected
    // after the dialog shows its first choice.
    connect(bothSidesRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnExportBothSides();
    });
}

void CPDFOptionsDlg::OnInitDialog()
{
    // Checked first even for a picture type, which moves on to the current side below. Were the
    // toggled signal already connected, that would bring up the PDF-only message while the dialog
    // is being built.
    bothSidesRadio->setChecked(true);
    dpiCombo->setCurrentIndex(firstDpiChoice);
    {
        // The first entry added to an empty combo becomes current and would run
        // OnSelchangeExportMode, which is already connected; the summary is written once at the
        // end instead.
        const QSignalBlocker blocker(modeCombo);
        modeCombo->addItem(QStringLiteral("Export many cards on a sheet (for printing in your printer)"));
        modeCombo->addItem(QStringLiteral("Export just one card (mostly for printing by a printshop)"));
        modeCombo->setCurrentIndex(sheetMode);
    }
    // A one-sided card leaves nothing to choose. The disabled buttons keep their checks, and OnOK
    // still reads them.
    if (sides == 1) {
        sidesGroup->setEnabled(false);
        bothSidesRadio->setEnabled(false);
        currentSideRadio->setEnabled(false);
    }
    if (fileType != QLatin1String("pdf"))
        CheckCurrentSide();
    fileEdit->setText(filePath);
    UpdateLayoutSummary();
}

// The two radio buttons share a parent and so exclude each other: this also unchecks "both sides".
// The toggled(false) that follows is ignored by the constructor's lambda, so no message appears.
void CPDFOptionsDlg::CheckCurrentSide()
{
    currentSideRadio->setChecked(true);
}

void CPDFOptionsDlg::UpdateLayoutSummary()
{
    // Unit 1 means centimetres; any other value is labelled as inches.
    const bool centimetres = unit == 1;
    const float factor = DisplayUnit::PerInch(unit);
    const std::string unitText = centimetres ? " cm\n" : " inch\n";
    // The layout holds inches and only the display is converted: with a factor of 2.54, a margin
    // of 0.5 becomes 1.27 cm. The unit text carries the line break, so each value ends its line.
    const auto value = [&](float inches) { return FormatFloat(inches * factor, 2) + unitText; };
    const std::string summary =
        IntToString(sheetLayout.rows * sheetLayout.columns) + " cards per sheet\n-----------------------\n" +
        "Rows: " + IntToString(sheetLayout.rows) + ", " + "Columns: " + IntToString(sheetLayout.columns) +
        "\n" + "Left Margin: " + value(sheetLayout.leftMargin) +
        "Top Margin: " + value(sheetLayout.topMargin) + "Gap between rows: " + value(sheetLayout.rowGap) +
        "Gap between cols: " + value(sheetLayout.columnGap);
    layoutSummary->setText(QString::fromStdString(summary));
}

// The layout matters only for a sheet. Its values stay in sheetLayout while one card is chosen, so
// switching back can simply write the summary again.
void CPDFOptionsDlg::OnSelchangeExportMode()
{
    if (modeCombo->currentIndex() == oneCardMode) {
        changeButton->setEnabled(false);
        layoutSummary->setText(QStringLiteral("Only 1 card will be exported. You can send this to your "
                                              "printshop for printing multiple cards."));
    } else {
        changeButton->setEnabled(true);
        UpdateLayoutSummary();
    }
}

void CPDFOptionsDlg::OnChangeLayout()
{
    // The export draws the card as it is: the layout keeps its card size.
    PrintOptions options;
    options.callerId = PrintOptions::exportCaller;
    options.unit = unit;
    if (!RunLayoutDialog(options, sheetLayout))
        return;
    // The unit is taken back before the summary is rewritten, so that its lengths appear in the
    // unit the layout dialog ended with.
    unit = options.unit == 1 ? 1 : 0;
    UpdateLayoutSummary();
}

void CPDFOptionsDlg::OnExportBothSides()
{
    // Tests the type settled last. A name still being typed has not reached fileType; OnOK deals
    // with that one.
    if (fileType == QLatin1String("pdf"))
        return;
    ShowMessageBox(
        "This option is for PDF only.\n\nFor saving as image, only the current card side will be saved. ",
        IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    CheckCurrentSide();
}

// The current fileType goes in as the wanted kind and may come back different, so callers set it
// beforehand: OnBrowse from the chosen filter entry, while OnOK keeps the last one. Going from a
// picture back to a PDF does not check "both sides" again.
void CPDFOptionsDlg::TakeTypeFromPath(const QString& path)
{
    const ExportFile file = NameForKind(path, fileType);
    filePath = file.path;
    fileType = file.fileType;
    // The file's type decides between picture files and a PDF; a picture holds one side.
    isImage = fileType == QLatin1String("pdf") ? 0 : 1;
    if (isImage == 1)
        CheckCurrentSide();
    fileEdit->setText(filePath);
}

void CPDFOptionsDlg::OnBrowse()
{
    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::save;
    request.folder = AppFolders::documentsFolder;
    request.filter = Text(fileFilter);
    // Every picture type opens the dialog on the PNG entry, a JPEG too.
    request.filterIndex = fileType == QLatin1String("pdf") ? pdfFilter : pngFilter;
    request.flags = IFileDialog::overwritePrompt | IFileDialog::hideReadOnly | IFileDialog::fileMustExist |
                    IFileDialog::resizable;
    const IFileDialog::Result result = IFileDialog::Current().Run(request);
    if (!result.Accepted())
        return;
    AppFolders::documentsFolder = result.path;
    // An index outside 1 to 6 falls back to PNG, which keeps the lookup below inside filterKinds:
    // 0 becomes 5 and reads element 4.
    const int chosen = result.filterIndex >= 1 && result.filterIndex <= 6 ? result.filterIndex : pngFilter;
    fileType = Text(filterKinds[chosen - 1]);
    TakeTypeFromPath(result.path);
}

void CPDFOptionsDlg::OnOK()
{
    try {
        const QString typed = fileEdit->text().trimmed();
        if (typed.isEmpty()) {
            ShowMessageBox("Please enter a filename by clicking on the Browse button.",
                           IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
            return;
        }
        // A name typed straight into the box is read as Browse reads a chosen one.
        TakeTypeFromPath(typed);
        // Read only after TakeTypeFromPath, which may just have moved the choice to the current
        // side; for a picture this gives 0.
        bothSides = bothSidesRadio->isChecked() ? 1 : 0;
        // Counts in hundreds of DPI: index 2, the entry 300, gives 3.
        dpiFactor = static_cast<float>(dpiCombo->currentIndex() + 1);
        oneCard = modeCombo->currentIndex() == oneCardMode ? 1 : 0;
        // Compares the cards alone with the sheet, without margins and gaps. Six rows of 2 inches
        // need 12 and bring up the question on an 11-inch sheet, while five rows need 10 and pass.
        // The message comes last in the condition, so it is shown only when the cards do not fit,
        // and any answer but yes keeps the dialog open.
        if (oneCard == 0 &&
            (sheetLayout.sheetHeight < sheetLayout.cardHeight * sheetLayout.rows ||
             sheetLayout.sheetWidth < sheetLayout.cardWidth * sheetLayout.columns) &&
            ShowMessageBox(
                "They current card layout does not seem to fit the sheet size\nYou can click the "
                "\"Change...\" button to correct it.\nDo you want to continue with this incorrect layout?",
                IMessageBox::Buttons::yesNo, IMessageBox::Icon::warning) != IMessageBox::Answer::yes)
            return;
        if (isImage == 0 && dpiCombo->currentIndex() >= slowPdfDpiChoice &&
            ShowMessageBox("This may take a few minutes to process the PDF file.\nDo you want to continue?",
                           IMessageBox::Buttons::yesNo,
                           IMessageBox::Icon::warning) != IMessageBox::Answer::yes)
            return;
        accept();
    } catch (...) {
        // Qt does not support exceptions leaving a slot, so they end here with a message.
        ShowUnexpectedError();
    }
}

// Ids of other controls are ignored.
void CPDFOptionsDlg::OnNotify(int controlId)
{
    if (controlId == fileTypeHelp->ControlId())
        ShowMessageBox(fileTypeTips, IMessageBox::Buttons::ok, IMessageBox::Icon::information);
    else if (controlId == dpiHelp->ControlId())
        ShowMessageBox(dpiTips, IMessageBox::Buttons::ok, IMessageBox::Icon::information);
}
