/*
 * Edits a font description through combos, check boxes and a colour button, applying each change
 * at once. SetLogFont splits the description into values, LoadControls shows them, and a change
 * goes back through OnFontChanged, which saves the controls, rebuilds pageFont and applies the
 * page. A picked colour skips that path and changes only textColor. Heights and point sizes
 * convert through Scale at a fixed resolution; since rounding loses detail, loadedSize and
 * loadedHeight remember the pair that was loaded. Text is cp1252 in values and QString in the
 * controls.
 */
#include "dialogs/FontPage.h"

#include "dialogs/ColorButton.h"
#include "dialogs/PageComboBox.h"
#include "framework/LeadingNumber.h"
#include "framework/Windows1252.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int pointsPerInch = 72;
constexpr std::int32_t normalWeight = 400;
constexpr std::int32_t boldWeight = 700;

const char* const regularName = "Regular";
const char* const boldName = "Bold";
const char* const italicName = "Italic";
const char* const boldItalicName = "Bold Italic";

const char* const sizeItems[] = {"5",  "6",  "7",  "8",  "9",   "10",  "11",  "12",  "13",  "14",
                                 "15", "16", "18", "20", "22",  "24",  "26",  "28",  "36",  "48",
                                 "55", "65", "75", "85", "100", "150", "200", "300", "400", "500"};

// value x numerator / denominator for values of 0 and more, rounded half up, kept in an int32.
std::int32_t Scale(long long value, long long numerator, long long denominator)
{
    // 12 points become (12 x 96 + 36) / 72 = 16 as a height, and 16 becomes (16 x 72 + 48) / 96 =
    // 12 again. The cap is applied in long long, before the cast could cut the value.
    return std::int32_t(std::min<long long>((value * numerator + denominator / 2) / denominator,
                                            std::numeric_limits<std::int32_t>::max()));
}

long long Magnitude(std::int32_t height)
{
    // Widened first, because the magnitude of the lowest int32 does not fit in an int32.
    return std::llabs(static_cast<long long>(height));
}

std::string StyleName(const LOGFONT& font)
{
    // A weight under 700 reads as not bold, so 600 shows as Regular.
    if (font.lfWeight >= boldWeight)
        return font.lfItalic ? boldItalicName : boldName;
    return font.lfItalic ? italicName : regularName;
}

QString Shown(const std::string& text)
{
    return Windows1252::ToQString(text);
}

// An editable combo box reads as its text to assistive tools unless it is named.
CPageComboBox* MakeCombo(const char* name, const QString& caption, QWidget* parent)
{
    auto* combo = new CPageComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setAccessibleName(caption);
    return combo;
}

} // namespace

CFontPage::CFontPage(CModelessPropSheet* sheet, const LOGFONT* font, ARGB textColor)
    : CPropertyPage(QStringLiteral("Font"), sheet)
    , textColor(textColor)
{
    setObjectName(QStringLiteral("FontPage"));
    faceCombo = MakeCombo("faceName", QStringLiteral("Font:"), this);
    faceCombo->addItems(FaceNames(QFontDatabase::families()));
    styleCombo = MakeCombo("fontStyle", QStringLiteral("Font Style:"), this);
    for (const char* style : {regularName, boldName, italicName, boldItalicName})
        styleCombo->addItem(QLatin1String(style));
    sizeCombo = MakeCombo("fontSize", QStringLiteral("Size:"), this);
    for (const char* size : sizeItems)
        sizeCombo->addItem(QLatin1String(size));
    sizeCombo->lineEdit()->setMaxLength(largestSizeText);
    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Font:"), faceCombo);
    choices->addRow(QStringLiteral("Font St&yle:"), styleCombo);
    choices->addRow(QStringLiteral("&Size:"), sizeCombo);

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    strikeoutBox = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    strikeoutBox->setObjectName(QStringLiteral("strikeout"));
    underlineBox = new QCheckBox(QStringLiteral("&Underline"), effects);
    underlineBox->setObjectName(QStringLiteral("underline"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeoutBox);
    effectsLayout->addWidget(underlineBox);

    colorButton = new CColorButton(QStringLiteral("Font Color:"), this);
    colorButton->setObjectName(QStringLiteral("fontColor"));
    auto* tip = new QGroupBox(QStringLiteral("Tip:"), this);
    auto* tipLayout = new QVBoxLayout(tip);
    tipLayout->addWidget(new QLabel(QStringLiteral("Some fonts\nmay work on \nBold Italic"), tip));
    applyButton = MakeApplyButton();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(effects);
    layout->addWidget(colorButton);
    layout->addWidget(tip);
    layout->addWidget(applyButton, 0, Qt::AlignRight);
    layout->addStretch(1);

    // The combos and the effect boxes share one handler that reads them all, so it need not know
    // which one changed.
    for (CPageComboBox* combo : {faceCombo, styleCombo, sizeCombo})
        OnUser(combo, &CPageComboBox::chosen, [this] { OnFontChanged(); });
    // Toggled rather than clicked: a screen reader's press toggles a check box.
    for (QCheckBox* box : {strikeoutBox, underlineBox})
        OnUser(box, &QCheckBox::toggled, [this] { OnFontChanged(); });
    OnUser(applyButton, &QPushButton::clicked, [this] { ApplyPage(); });
    OnUser(colorButton, &CColorButton::colorChangedFinally, [this](COLORREF color, int) {
        // The default entry of a button without a default colour gives opaque white.
        this->textColor = ColorRefToArgb(color);
        ApplyPage();
    });
    // Fills values, which LoadControls reads, so it comes before the refresh.
    SetLogFont(font);
    Refresh();
}

QStringList CFontPage::FaceNames(const QStringList& families)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& family : families) {
        // Case folding makes "Arial" and "ARIAL" one key; the spelling met first is the one
        // listed.
        const QString key = family.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        names.append(family);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

LOGFONT CFontPage::DesktopLogFont()
{
    const QFont desktop = QGuiApplication::font();
    LOGFONT font;
    // A font set in pixels reports a point size of -1, so its points come from the pixels: 16 x 72
    // / 96 = 12.
    const double points = desktop.pointSizeF() > 0
                              ? desktop.pointSizeF()
                              : desktop.pixelSize() * double(pointsPerInch) / screenResolution;
    // Points are rounded to whole numbers first: 10.5 becomes 11, and that a height of 15.
    font.lfHeight = Scale(static_cast<long long>(points + 0.5), screenResolution, pointsPerInch);
    font.lfWeight = desktop.bold() ? boldWeight : normalWeight;
    font.lfItalic = desktop.italic() ? 1 : 0;
    font.lfUnderline = desktop.underline() ? 1 : 0;
    font.lfStrikeOut = desktop.strikeOut() ? 1 : 0;
    font.SetFaceName(Windows1252::FromQString(desktop.family()));
    return font;
}

void CFontPage::SetLogFont(const LOGFONT* font)
{
    // A copy is kept, so the caller's font need not outlive the call.
    pageFont = font ? *font : DesktopLogFont();
    values.strikeout = pageFont.lfStrikeOut;
    values.underline = pageFont.lfUnderline;
    values.faceName = pageFont.FaceName();
    values.size = std::to_string(Scale(Magnitude(pageFont.lfHeight), pointsPerInch, screenResolution));
    values.style = StyleName(pageFont);
    // The pair lets OnFontChanged return the loaded height when the size text is the same. A
    // height of 18 shows as 14 points, but 14 points would convert back to 19.
    loadedSize = values.size;
    // The magnitude is kept, not the sign: a loaded -16 is remembered as 16.
    loadedHeight = std::int32_t(
        std::min<long long>(Magnitude(pageFont.lfHeight), std::numeric_limits<std::int32_t>::max()));
}

void CFontPage::LoadControls()
{
    faceCombo->ShowText(Shown(values.faceName));
    styleCombo->ShowText(Shown(values.style));
    sizeCombo->ShowText(Shown(values.size));
    strikeoutBox->setChecked(values.strikeout != 0);
    underlineBox->setChecked(values.underline != 0);
    colorButton->SetColor(ArgbToColorRef(textColor));
}

void CFontPage::SaveControls()
{
    values.strikeout = strikeoutBox->isChecked() ? 1 : 0;
    values.underline = underlineBox->isChecked() ? 1 : 0;
    values.faceName = Windows1252::FromQString(faceCombo->currentText());
    values.size = Windows1252::FromQString(sizeCombo->currentText().left(largestSizeText));
    values.style = Windows1252::FromQString(styleCombo->currentText());
}

void CFontPage::OnFontChanged()
{
    SaveControls();
    // Starting from pageFont keeps the fields that no control here edits.
    LOGFONT font = pageFont;
    font.lfStrikeOut = std::uint8_t(values.strikeout);
    font.lfUnderline = std::uint8_t(values.underline);
    font.SetFaceName(values.faceName);

    // The box keeps showing what was typed; the font takes the corrected size.
    int points = LeadingInt(values.size);
    if (points > largestSize)
        points = largestSize;
    else if (points < smallestSize)
        points = sizeBelowSmallest;
    // Typing 600 gives 500 and typing 1 gives 5, so the comparison below sees the corrected size,
    // not the typed text.
    values.size = std::to_string(points);
    font.lfHeight = values.size == loadedSize ? loadedHeight : Scale(points, screenResolution, pointsPerInch);

    // Weight and slant are rebuilt from the style text alone, so an earlier weight such as 600
    // becomes 400 or 700.
    font.lfWeight = normalWeight;
    font.lfItalic = 0;
    // Substring searches let "Bold Italic" set both; the match is case-sensitive, and a text with
    // neither word gives a regular font.
    if (values.style.find(italicName) != std::string::npos)
        font.lfItalic = 1;
    if (values.style.find(boldName) != std::string::npos)
        font.lfWeight = boldWeight;
    pageFont = font;
    ApplyPage();
}
