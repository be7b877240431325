/*
 * Lets the user pick a template, a background and a card size, and leaves the choice in members
 * for the caller once OK accepts it. A change in either list renders the template anew through a
 * temporary document, stores its size, sets the size controls to match and refreshes the label and
 * preview. Template sizes are in hundredths of an inch, while the typed and returned sizes are in
 * inches. ChosenSize is the one place where the size controls are read and checked, shared by the
 * label, the painting and OK.
 */
#include "dialogs/NewCardWizard.h"

#include "dialogs/DialogUnits.h"
#include "dialogs/SettingsWrite.h"
#include "document/FileExtension.h"
#include "document/PlaketsDoc.h"
#include "framework/AppFolders.h"
#include "framework/CaughtException.h"
#include "framework/DisplayUnit.h"
#include "framework/LeadingNumber.h"
#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/TextHelpers.h"
#include "framework/Windows1252.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString noneEntry = QStringLiteral(" -None-");
const QString inchEntry = QStringLiteral("Inch");
// ChosenSize and OnBnClickedOk recognise centimetres by comparing the list's current text with
// this constant, so the entry shown and the test cannot drift apart.
const QString cmEntry = QStringLiteral("Cm");
// These serve both as the ids in the button group and as the values of sizeMode.
constexpr int standardMode = 0;
constexpr int otherMode = 1;
// MatchSizeList selects these rows for 350 x 200 and 200 x 350, so they must follow any change in
// the order of the standard sizes.
constexpr int lyingRow = 0;
constexpr int uprightRow = 13;
// The card that a template without a readable size counts as.
constexpr int defaultWidth = 350;
constexpr int defaultHeight = 200;
// Pixels between the top of the box's frame and the preview.
constexpr int previewTop = 4;

// The folder beside the program whatever the case of its name, so that the spellings
// "BackGrounds" and "Backgrounds" find the same folder; the name as given when there is none.
QString FolderBeside(const QString& programFolder, const QString& name)
{
    const QDir program(programFolder);
    const QStringList folders = program.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An exact match wins over one that differs in case, for file systems where both can exist.
    if (folders.contains(name))
        return program.filePath(name);
    for (const QString& folder : folders) {
        if (folder.compare(name, Qt::CaseInsensitive) == 0)
            return program.filePath(folder);
    }
    // A folder that does not exist still yields a path: listing it gives no files, and
    // OnInitDialog can name it in its message.
    return program.filePath(name);
}

bool HasExtension(const QString& fileName, std::initializer_list<const char*> extensions)
{
    // Only the file's extension is lowered, so the wanted ones must be written in lower case and
    // with their dot: "Photo.JPG" is compared as ".jpg".
    const QString extension = GetFileExtension(fileName).toLower();
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const char* wanted) { return extension == QLatin1String(wanted); });
}

// Fills a list box as a sorted one: " -None-" first (its blank sorts it there), then the entries
// in alphabetical order whatever their case; each item keeps the real path of its file.
void FillSorted(QListWidget& list, std::vector<std::pair<QString, QString>> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    list.clear();
    list.addItem(noneEntry);
    for (const auto& [text, path] : entries) {
        // Passing the list to the constructor appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(text, &list);
        item->setData(Qt::UserRole, path);
    }
}

// A screen reader selects an entry without making it the current one: the current entry, which
// the dialog follows, moves to the entry selected.
void FollowSelection(QListWidget& list)
{
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, [&list] {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        if (!selected.isEmpty() && selected.front() != list.currentItem())
            list.setCurrentItem(selected.front());
    });
}

QString PathOfSelection(const QListWidget& list)
{
    const int row = list.currentRow();
    // Row -1 means no selection and row 0 is " -None-"; both give an empty path, and only rows
    // from 1 on carry a file.
    return row < 1 ? QString() : list.item(row)->data(Qt::UserRole).toString();
}

QString SizeText(double inches, int decimals)
{
    return QString::fromStdString(FormatDouble(inches, decimals));
}

} // namespace

// Creates, places and connects the controls but leaves the lists empty; OnInitDialog fills them,
// when the folder to search is known.
CNewCardWizard::CNewCardWizard(QWidget* parent)
    : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Business Card Templates"));
    // Only as tall as the controls need.
    setFixedSize(DialogUnits(*this, 386, 256));

    AddControl<QLabel>(*this, "templateCaption", 7, 4, 91, 10, QStringLiteral("Select a Card template"));
    templateList = AddControl<QListWidget>(*this, "templateList", 7, 18, 108, 107);
    templateList->setAccessibleName(QStringLiteral("Select a Card template"));
    AddControl<QLabel>(*this, "backgroundCaption", 122, 4, 77, 11, QStringLiteral("Select a background"));
    backgroundList = AddControl<QListWidget>(*this, "backgroundList", 119, 18, 81, 106);
    backgroundList->setAccessibleName(QStringLiteral("Select a background"));
    backgroundList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    previewBox = AddControl<QGroupBox>(*this, "previewBox", 206, 0, 175, 168, QStringLiteral("Preview"));
    // Routes the box's paint events through eventFilter, which is where the preview gets drawn.
    previewBox->installEventFilter(this);
    // Below the largest preview, so that an upright card does not run into it; the box grows to
    // hold both where the font is small.
    sizeLabel = AddControl<QLabel>(*this, "sizeLabel", 210, 152, 167, 10, QStringLiteral("Size ="));
    sizeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The lowest point a preview can reach, in the dialog's coordinates, plus a gap of 4 pixels.
    // The label moves down to it if its place in dialog units lies higher, and the box is then
    // stretched to end 6 pixels below the label.
    const int labelTop = previewBox->y() + previewBox->contentsRect().top() + previewTop + previewLimit + 4;
    sizeLabel->move(sizeLabel->x(), std::max(sizeLabel->y(), labelTop));
    previewBox->resize(previewBox->width(),
                       std::max(previewBox->height(), sizeLabel->geometry().bottom() + 6 - previewBox->y()));
    blankBox =
        AddControl<QCheckBox>(*this, "blankDocument", 25, 133, 71, 10, QStringLiteral("Blank Document"));

    // The doubled ampersand shows one, as in the dialog's resource.
    AddControl<QGroupBox>(*this, "dimensionBox", 7, 167, 365, 62,
                          QStringLiteral("Card Dimension && Orientation"));
    standardSizes =
        AddControl<QRadioButton>(*this, "standardSizes", 16, 180, 65, 11, QStringLiteral("Standard Sizes:"));
    sizeList = AddControl<QComboBox>(*this, "sizeList", 83, 179, 289, 0);
    sizeList->setAccessibleName(QStringLiteral("Standard Sizes:"));
    otherSize = AddControl<QRadioButton>(*this, "otherSize", 16, 198, 41, 10, QStringLiteral("Other:"));
    widthField = AddControl<QLineEdit>(*this, "widthField", 58, 197, 25, 13);
    widthField->setAccessibleName(QStringLiteral("(Width)"));
    AddControl<QLabel>(*this, "byLabel", 86, 199, 9, 9, QStringLiteral("X"))->setAlignment(Qt::AlignHCenter);
    heightField = AddControl<QLineEdit>(*this, "heightField", 98, 197, 25, 13);
    heightField->setAccessibleName(QStringLiteral("(Height)"));
    unitList = AddControl<QComboBox>(*this, "unitList", 129, 197, 33, 0);
    unitList->setAccessibleName(QStringLiteral("(Unit)"));
    unitNote = AddControl<QLabel>(*this, "unitNote", 171, 199, 91, 10, QStringLiteral("1 inch = 2.54 cm"));
    AddControl<QLabel>(*this, "widthCaption", 55, 211, 41, 9, QStringLiteral("(Width)"));
    AddControl<QLabel>(*this, "heightCaption", 94, 211, 32, 9, QStringLiteral("(Height)"));
    AddControl<QLabel>(*this, "unitCaption", 125, 211, 33, 10, QStringLiteral("(Unit)"))
        ->setAlignment(Qt::AlignHCenter);
    twoSidedBox =
        AddControl<QCheckBox>(*this, "twoSided", 23, 232, 94, 10, QStringLiteral("Create a 2-sided Card"));
    auto* ok = AddControl<QPushButton>(*this, "ok", 130, 235, 50, 14, QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* cancel = AddControl<QPushButton>(*this, "cancel", 188, 235, 50, 14, QStringLiteral("&Cancel"));

    sizeModes = new QButtonGroup(this);
    sizeModes->addButton(standardSizes, standardMode);
    sizeModes->addButton(otherSize, otherMode);

    connect(templateList, &QListWidget::currentRowChanged, this, &CNewCardWizard::OnLbnSelchangeTemplate);
    connect(backgroundList, &QListWidget::currentRowChanged, this, &CNewCardWizard::OnLbnSelchangeBackground);
    FollowSelection(*templateList);
    FollowSelection(*backgroundList);
    // activated reports only the user's choice, so MatchSizeList can select a row without
    // overwriting the width and height fields. The currentIndexChanged connection further down
    // does see both.
    connect(sizeList, &QComboBox::activated, this, &CNewCardWizard::OnCbnSelchangeSize);
    // Toggled rather than clicked: a screen reader's press toggles a radio button.
    connect(standardSizes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnBnClickedStandardSizes();
    });
    connect(otherSize, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnBnClickedOther();
    });
    // A blank card shows at the size chosen, whichever control chooses it.
    connect(blankBox, &QCheckBox::toggled, this, &CNewCardWizard::ShowPreviewSize);
    connect(sizeModes, &QButtonGroup::idToggled, this, &CNewCardWizard::ShowPreviewSize);
    connect(sizeList, &QComboBox::currentIndexChanged, this, &CNewCardWizard::ShowPreviewSize);
    connect(unitList, &QComboBox::currentIndexChanged, this, &CNewCardWizard::ShowPreviewSize);
    connect(widthField, &QLineEdit::textChanged, this, &CNewCardWizard::ShowPreviewSize);
    connect(heightField, &QLineEdit::textChanged, this, &CNewCardWizard::ShowPreviewSize);
    connect(ok, &QPushButton::clicked, this, &CNewCardWizard::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &CNewCardWizard::reject);
}

CNewCardWizard::~CNewCardWizard() = default;

// With save true the controls are copied into the members, otherwise the members into the
// controls. Any sizeMode other than otherMode counts as standard.
void CNewCardWizard::DoDataExchange(bool save)
{
    if (save) {
        sizeMode = sizeModes->checkedId() == otherMode ? otherMode : standardMode;
        blankDocument = blankBox->isChecked() ? 1 : 0;
        twoSided = twoSidedBox->isChecked() ? 1 : 0;
        return;
    }
    CheckSizeMode(sizeMode == otherMode ? otherMode : standardMode);
    blankBox->setChecked(blankDocument != 0);
    twoSidedBox->setChecked(twoSided != 0);
}

// The size controls come first, so that the first template's preview can match its size to them:
// the dialog opens with that template's size chosen.
void CNewCardWizard::OnInitDialog()
{
    DoDataExchange(false);
    // A folder set before the dialog opens is kept; only an empty one is replaced by the program's
    // own.
    if (programFolder.isEmpty())
        programFolder = AppFolders::ProgramFolder();

    widthField->setEnabled(false);
    heightField->setEnabled(false);
    unitList->setEnabled(false);
    unitList->addItems({inchEntry, cmEntry});
    unitList->setCurrentIndex(0);
    widthField->setText(QStringLiteral("3.5"));
    heightField->setText(QStringLiteral("2"));
    // The list entries are added in the order of cardSizes, because the current index of the list
    // is later used directly as an index into it.
    cardSizes = CardSizeEntry::StandardSizes();
    for (const CardSizeEntry& size : cardSizes)
        sizeList->addItem(size.label);
    sizeList->setCurrentIndex(lyingRow);

    // The background is chosen first, so the first preview is drawn only once.
    FillBackgroundList();
    {
        // Without the blocker, selecting the row would run the handler and render a preview before
        // the templates are even listed. Since the handler stays silent, the path is read by hand
        // below.
        const QSignalBlocker blocker(backgroundList);
        backgroundList->setCurrentRow(0);
    }
    backgroundPath = PathOfSelection(*backgroundList);
    FillTemplateList();
    {
        const QSignalBlocker blocker(templateList);
        // Row 0 is " -None-", so a count above 1 means that at least one template exists and row 1
        // is the first. With none, no row is selected, which leads to the message at the end.
        templateList->setCurrentRow(templateList->count() > 1 ? 1 : -1);
    }
    // Called directly because the blocker held the signal back. This is the first rendering, and
    // it runs even without a template.
    OnLbnSelchangeTemplate();
    if (templateList->currentRow() < 1)
        ShowMessageBox("No supported templates are found in this folder or this folder does not exists:\n" +
                       Windows1252::FromQString(QDir::toNativeSeparators(
                           FolderBeside(programFolder, QStringLiteral("Templates")))));
}

void CNewCardWizard::FillTemplateList()
{
    std::vector<std::pair<QString, QString>> templates;
    const QDir folder(FolderBeside(programFolder, QStringLiteral("Templates")));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        const QString name = file.fileName();
        // The list shows the name without its extension, "Blue.qlt" as "Blue", while the item
        // keeps the full path for loading.
        if (HasExtension(name, {".qlt"}))
            templates.emplace_back(name.left(name.size() - GetFileExtension(name).size()), file.filePath());
    }
    FillSorted(*templateList, std::move(templates));
}

void CNewCardWizard::FillBackgroundList()
{
    std::vector<std::pair<QString, QString>> backgrounds;
    const QDir folder(FolderBeside(programFolder, QStringLiteral("BackGrounds")));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (HasExtension(file.fileName(), {".bmp", ".jpg", ".jpeg", ".gif", ".png", ".wmf", ".tif"}))
            backgrounds.emplace_back(file.fileName(), file.filePath());
    }
    FillSorted(*backgroundList, std::move(backgrounds));
}

void CNewCardWizard::OnLbnSelchangeTemplate()
{
    // The path member is updated before rendering, so each of the two handlers combines its own
    // new choice with the last choice in the other list.
    templatePath = PathOfSelection(*templateList);
    RenderPreview(templatePath, backgroundPath);
}

void CNewCardWizard::OnLbnSelchangeBackground()
{
    backgroundPath = PathOfSelection(*backgroundList);
    RenderPreview(templatePath, backgroundPath);
}

// Scales down to the limit with the proportions kept and never enlarges. With a limit of 100, 350
// x 200 would become 100 x 57, and 200 x 350 first 100 x 175, then 57 x 100. The second test must
// use the height already reduced by the first. Products are formed in 64 bits, and the divisor is
// above the limit, so it cannot be zero.
QSize CNewCardWizard::FitPreview(int width, int height)
{
    std::int64_t w = width;
    std::int64_t h = height;
    if (w > previewLimit) {
        h = h * previewLimit / w;
        w = previewLimit;
    }
    if (h > previewLimit) {
        w = w * previewLimit / h;
        h = previewLimit;
    }
    return QSize(int(w), int(h));
}

// Loads into a document that lives only for this call. A failed load or a size that is not
// positive leaves an empty picture and the default size, so the label and the size controls still
// get usable numbers.
void CNewCardWizard::RenderPreview(const QString& templatePath, const QString& backgroundPath)
{
    QImage picture;
    int width = defaultWidth;
    int height = defaultHeight;
    try {
        CPlaketsDoc document;
        picture = document.LoadOrSaveTemplate(templatePath, backgroundPath, true);
        if (document.cardWidth > 0 && document.cardHeight > 0 && !picture.isNull()) {
            width = document.cardWidth;
            height = document.cardHeight;
        } else {
            // A picture may have come back although the card's size is unusable; it is dropped so
            // that picture and size always belong together.
            picture = QImage();
        }
    } catch (...) {
        // A template that cannot be read shows no preview; the user may pick another.
        LogCaughtException("new-card preview");
        picture = QImage();
    }
    previewBitmap = picture;
    const QSize fitted = previewBitmap.isNull()
                             ? QSize(0, 0)
                             : FitPreview(int(previewScale * width), int(previewScale * height));
    previewWidth = fitted.width();
    previewHeight = fitted.height();
    // Must be stored before MatchSizeList and ShowPreviewSize, which both read them.
    templateWidth = width;
    templateHeight = height;
    MatchSizeList();
    // The change handlers run only when a control really changes, so two templates of equal size
    // would leave the old picture on screen without this call.
    ShowPreviewSize();
}

void CNewCardWizard::ShowPreviewSize()
{
    double width = templateWidth / 100.0;
    double height = templateHeight / 100.0;
    // A template's own size is shown unless the blank box is ticked; only then does ChosenSize run
    // and replace both numbers. A refused size empties the label instead of showing a number that
    // OK would not accept.
    if (blankBox->isChecked() && !ChosenSize(width, height))
        sizeLabel->clear();
    else
        sizeLabel->setText(QStringLiteral("Size: ") + SizeText(width, 1) + QStringLiteral(" X ") +
                           SizeText(height, 1) + QStringLiteral(" Inch"));
    // Repainting the dialog also repaints the box inside it, and with that the preview.
    update();
}

void CNewCardWizard::MatchSizeList()
{
    // The match is exact to a hundredth of an inch: 350 x 200 is 3.5 x 2 inches. A size of 351 x
    // 200 goes to "Other".
    const bool lying = templateWidth == 350 && templateHeight == 200;
    const bool upright = templateWidth == 200 && templateHeight == 350;
    if (lying || upright) {
        sizeList->setCurrentIndex(lying ? lyingRow : uprightRow);
        CheckSizeMode(standardMode);
        // CheckSizeMode keeps the button's toggled signal silent, so the handler that disables the
        // fields is called here; the "Other" branch does the same.
        OnBnClickedStandardSizes();
        return;
    }
    CheckSizeMode(otherMode);
    OnBnClickedOther();
    widthField->setText(SizeText(float(templateWidth / 100.0), 0));
    heightField->setText(SizeText(float(templateHeight / 100.0), 0));
}

void CNewCardWizard::OnCbnSelchangeSize()
{
    const int row = sizeList->currentIndex();
    // Rejects the index -1 of a list without a selection as well as a row beyond the table.
    if (row < 0 || row >= int(cardSizes.size()))
        return;
    widthField->setText(cardSizes[row].width);
    heightField->setText(cardSizes[row].height);
    // The table's width and height are in inches, so the unit beside the copied numbers has to say
    // so too.
    unitList->setCurrentIndex(0);
}

void CNewCardWizard::OnBnClickedStandardSizes()
{
    widthField->setEnabled(false);
    heightField->setEnabled(false);
    unitList->setEnabled(false);
}

void CNewCardWizard::OnBnClickedOther()
{
    widthField->setEnabled(true);
    heightField->setEnabled(true);
    unitList->setEnabled(true);
    unitNote->setText(QStringLiteral("[1 inch=2.54 cm]"));
}

// Checks a button without running its toggled handler. The other button is still unchecked, since
// exclusive buttons do that without signals. Callers set the enabled state of the size fields
// themselves.
void CNewCardWizard::CheckSizeMode(int mode)
{
    const QSignalBlocker standardBlocker(standardSizes);
    const QSignalBlocker otherBlocker(otherSize);
    (mode == otherMode ? otherSize : standardSizes)->setChecked(true);
}

// True also guarantees that the list's index lies inside cardSizes, which ChosenSize and
// OnBnClickedOk rely on when they use it unchecked.
bool CNewCardWizard::StandardSizeChosen() const
{
    return standardSizes->isChecked() && sizeList->currentIndex() >= 0 &&
           sizeList->currentIndex() < int(cardSizes.size());
}

// Gives the size in inches and returns whether both sides lie from 1 to 5, limits included. The
// two numbers are written even when the result is false, so callers must look at the result before
// using them.
bool CNewCardWizard::ChosenSize(double& width, double& height) const
{
    const bool standard = StandardSizeChosen();
    const CardSizeEntry* row = standard ? &cardSizes[std::size_t(sizeList->currentIndex())] : nullptr;
    width = LeadingDouble((row ? row->width : widthField->text()).toStdString());
    height = LeadingDouble((row ? row->height : heightField->text()).toStdString());
    // Only a typed size is converted: 8.89 cm / 2.54 gives 3.5 inches. A row of the table is
    // already in inches, whatever unit the list still shows.
    if (!row && unitList->currentText() == cmEntry) {
        width /= DisplayUnit::centimetresPerInch;
        height /= DisplayUnit::centimetresPerInch;
    }
    // Written so that a value that is no number at all is refused too.
    return width >= 1 && width <= 5 && height >= 1 && height <= 5;
}

void CNewCardWizard::OnBnClickedOk()
{
    const bool standard = StandardSizeChosen();
    // Selecting a row from code or just switching to "Standard Sizes" does not fill the fields, so
    // they are brought in line with the chosen row here.
    if (standard)
        OnCbnSelchangeSize();
    double width = 0;
    double height = 0;
    // Returning without accept keeps the dialog open with the user's entries, and nothing has been
    // stored yet.
    if (!ChosenSize(width, height)) {
        ShowMessageBox("Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).");
        return;
    }
    cardWidth = float(width);
    cardHeight = float(height);
    // A standard size listed in mm makes the display unit metric although its numbers are in
    // inches; for a typed size the unit list decides.
    const bool metric = standard ? cardSizes[sizeList->currentIndex()].unit == QLatin1String("mm")
                                 : unitList->currentText() == cmEntry;
    UnitType = metric ? 1 : 0;
    Settings settings;
    settings.WriteInt(Settings::options, QStringLiteral("UnitType"), UnitType);
    ReportFailedWrite(settings, "The display unit");
    // Must come before accept, as the caller reads blankDocument, twoSided and sizeMode from the
    // members once the dialog has closed.
    DoDataExchange(true);
    accept();
}

bool CNewCardWizard::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the box handles the event, so the preview is drawn first and the box
    // then paints its frame and caption. The painter in PaintPreview is gone by then, as a widget
    // takes only one painter at a time.
    if (watched == previewBox && event->type() == QEvent::Paint)
        PaintPreview();
    return CDialog::eventFilter(watched, event);
}

// The preview lies on the "Preview" box itself, framed in black, inside the box's frame below its
// caption (where this style draws the caption above the frame) and centred across it.
void CNewCardWizard::PaintPreview()
{
    const bool blank = blankBox->isChecked();
    QSize shown(previewWidth, previewHeight);
    if (blank) {
        double width = 0;
        double height = 0;
        // Inches times 100 brings the chosen size to the template's unit, 3.5 becoming 350, so a
        // blank card and a template of equal size appear equally large. A refused size gives an
        // empty QSize, and nothing is drawn.
        shown = ChosenSize(width, height)
                    ? FitPreview(int(previewScale * width * 100), int(previewScale * height * 100))
                    : QSize();
    } else if (previewBitmap.isNull()) {
        return;
    }
    if (shown.isEmpty())
        return;
    QPainter painter(previewBox);
    const QRect inside = previewBox->contentsRect();
    // Half of the spare width goes on each side: a preview 200 wide inside 300 starts 50 pixels
    // from the left.
    const QRect place(inside.left() + (inside.width() - shown.width()) / 2, inside.top() + previewTop,
                      shown.width(), shown.height());
    if (blank) {
        painter.fillRect(place, Qt::white);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, previewBitmap);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle on the right and
    // at the bottom; the adjustment keeps the frame on the outermost pixels of the preview.
    painter.drawRect(place.adjusted(0, 0, -1, -1));
}
