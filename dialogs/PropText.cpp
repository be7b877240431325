/*
 * Edits a text element's content, alignment, geometry, rotation, opacity, shadow and lock through
 * a copy held in values. LoadControls puts that copy into the controls while the page is muted. In
 * the other direction there are two routes, both ending in ApplyPage: the handlers store geometry,
 * rotation and opacity themselves, while SaveControls collects the text, alignments and check
 * boxes during the apply. A control added here needs one of these routes, or its change is lost.
 * The shadow and symbol buttons open modal dialogs, whose results are stored before the page
 * applies.
 */
#include "dialogs/PropText.h"

#include "dialogs/PageEdit.h"
#include "dialogs/PageRotation.h"
#include "dialogs/PageSlider.h"
#include "dialogs/PageUnits.h"
#include "dialogs/SymbolEntry.h"
#include "dialogs/TextBox.h"
#include "dialogs/TransparencySlider.h"
#include "framework/CaughtException.h"
#include "framework/DisplayUnit.h"
#include "framework/ModalDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <tuple>

namespace {

// The same size as text and as number, passed as a pair to TakeSize by the width and height
// handlers; keep the two equal.
const QString sizeResetText = QStringLiteral(".25");
constexpr double sizeResetValue = 0.25;
constexpr int textLines = 4;

// A group title with its three radio captions. The index of a caption is the id of its button and
// the alignment value stored, so the order matters: 1, the default, reads Middle or Center.
struct AlignCaptions
{
    const char* title;
    std::array<const char*, 3> radios;
};
constexpr AlignCaptions verticalCaptions{"Vertical Align", {"Top", "Middle", "Bottom"}};
constexpr AlignCaptions horizontalCaptions{"Horizontal Align", {"Left", "Center", "Right"}};

} // namespace

CPropText::CPropText(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Text"), sheet)
{
    setObjectName(QStringLiteral("TextPage"));
    auto* textLabel = new QLabel(QStringLiteral("Enter Text:"), this);
    textEdit = new CTextBox(this);
    textEdit->setObjectName(QStringLiteral("text"));
    // Room for four lines plus the frame at top and bottom and 8 pixels more: with a line spacing
    // of 16 and a frame width of 1 that is 64 + 2 + 8 = 74.
    textEdit->setFixedHeight(textEdit->fontMetrics().lineSpacing() * textLines + 2 * textEdit->frameWidth() +
                             8);
    textLabel->setBuddy(textEdit);
    symbolsButton = new QPushButton(QStringLiteral("Add Symbols..."), this);
    symbolsButton->setObjectName(QStringLiteral("addSymbols"));

    vAlignGroup = MakeAlignGroup("vAlign");
    hAlignGroup = MakeAlignGroup("hAlign");
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(vAlignGroup.box);
    alignRow->addWidget(hAlignGroup.box);
    verticalBox = new QCheckBox(QStringLiteral("Place Vertically"), this);
    verticalBox->setObjectName(QStringLiteral("placeVertically"));

    geometryGroup = new QGroupBox(this);
    geometryGroup->setObjectName(QStringLiteral("geometryGroup"));
    auto* geometry = new QGridLayout(geometryGroup);
    // Holds the addresses of the member pointers, so the loop below sets the members themselves.
    // It has to run before the OnUser calls, which use those members as senders.
    const std::tuple<const char*, const char*, CPageEdit**> edits[] = {
        {"Left:", "left", &leftEdit},
        {"Top:", "top", &topEdit},
        {"Width:", "width", &widthEdit},
        {"Height:", "height", &heightEdit},
    };
    int cell = 0;
    for (const auto& [caption, name, edit] : edits) {
        *edit = new CPageEdit(name, geometryGroup);
        auto* label = new QLabel(QLatin1String(caption), geometryGroup);
        label->setBuddy(*edit);
        // Two label and edit pairs to a row: Height is cell 3, so its label goes to row 1, column
        // 2 and its edit to row 1, column 3.
        geometry->addWidget(label, cell / 2, (cell % 2) * 2);
        geometry->addWidget(*edit, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    }
    rotation = new CPageRotation(this);
    auto* rotationLabel = new QLabel(QStringLiteral("Rotation:"), this);
    rotationLabel->setBuddy(rotation->Edit());
    auto* rotationRow = new QGridLayout;
    rotationRow->addWidget(rotationLabel, 0, 0);
    rotationRow->addWidget(rotation->Edit(), 0, 1);
    rotationRow->addWidget(rotation->Slider(), 1, 0, 1, 2);

    transparency = new CTransparencySlider(this);
    // Matches the range of values.opacity, an 8-bit field that holds 0 to 255.
    transparency->SetMaximum(255);
    const ShadowControls shadow = MakeShadowControls(this);
    showShadowBox = shadow.showShadow;
    shadowButton = shadow.settings;
    lockBox = new QCheckBox(QStringLiteral("Lock text"), this);
    lockBox->setObjectName(QStringLiteral("lock"));
    applyButton = MakeApplyButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(textEdit);
    layout->addWidget(symbolsButton, 0, Qt::AlignRight);
    layout->addLayout(alignRow);
    layout->addWidget(verticalBox);
    layout->addWidget(geometryGroup);
    layout->addLayout(rotationRow);
    layout->addWidget(transparency);
    layout->addLayout(shadow.row);
    layout->addWidget(lockBox);
    layout->addWidget(applyButton, 0, Qt::AlignRight);
    layout->addStretch(1);

    OnUser(textEdit, &CTextBox::textChanged, [this] { ApplyPage(); });
    // Toggled rather than clicked: a screen reader's press toggles a radio button or a check box.
    for (QButtonGroup* group : {vAlignGroup.buttons, hAlignGroup.buttons})
        OnUser(group, &QButtonGroup::idToggled, [this](int, bool checked) {
            // Moving the choice from one button to another toggles both, one off and one on;
            // reacting to the checked one gives a single apply for the change.
            if (checked)
                ApplyPage();
        });
    OnUser(showShadowBox, &QCheckBox::toggled, [this] { ApplyPage(); });
    OnUser(verticalBox, &QCheckBox::toggled, [this] {
        // Flips the captions from what they show now. This stays in step with the box because
        // LoadControls sets both from verticalText, and a toggle during a load is muted and flips
        // nothing.
        ShowAlignCaptions(!captionsSwapped);
        ApplyPage();
    });
    OnUser(lockBox, &QCheckBox::toggled, [this] {
        UpdateLockState();
        ApplyPage();
    });
    OnUser(leftEdit, &CPageEdit::left, [this] {
        values.left = leftEdit->TakePosition();
        ApplyPage();
    });
    OnUser(topEdit, &CPageEdit::left, [this] {
        values.top = topEdit->TakePosition();
        ApplyPage();
    });
    OnUser(widthEdit, &CPageEdit::left, [this] {
        values.width = widthEdit->TakeSize(sizeResetText, sizeResetValue);
        ApplyPage();
    });
    OnUser(heightEdit, &CPageEdit::left, [this] {
        values.height = heightEdit->TakeSize(sizeResetText, sizeResetValue);
        ApplyPage();
    });
    OnUser(rotation, &CPageRotation::committed, [this](int degrees) {
        values.rotationEdit = degrees;
        values.rotationSlider = degrees;
        ApplyPage();
    });
    OnUser(applyButton, &QPushButton::clicked, [this] {
        // SaveControls reads neither slider, so the button takes their positions itself before
        // applying. Without this, a position not yet committed would be left out.
        values.opacity = transparency->Opacity();
        values.rotationSlider = rotation->Slider()->value();
        ApplyPage();
    });
    OnUser(transparency, &CTransparencySlider::committed, [this] {
        values.opacity = transparency->Opacity();
        ApplyPage();
    });
    OnUser(shadowButton, &QPushButton::clicked, [this] { EditShadow(values.shadow); });
    OnUser(symbolsButton, &QPushButton::clicked, [this] { AddSymbols(); });
    // The virtual LoadControls already resolves to this class inside its own constructor body. It
    // needs the controls and both groups above, and the muting in Refresh keeps the new
    // connections from applying.
    Refresh();
}

// Builds a box of three radio buttons whose ids are 0 to 2 and whose object names end in the same
// digit, such as vAlign0. The buttons have no captions until ShowAlignCaptions runs in the first
// Refresh.
CPropText::AlignGroup CPropText::MakeAlignGroup(const char* name)
{
    AlignGroup group{new QGroupBox(this), new QButtonGroup(this), {}};
    group.box->setObjectName(QLatin1String(name) + QStringLiteral("Group"));
    auto* column = new QVBoxLayout(group.box);
    for (int value = 0; value < 3; ++value) {
        auto* radio = new QRadioButton(group.box);
        radio->setObjectName(QLatin1String(name) + QString::number(value));
        group.buttons->addButton(radio, value);
        group.radios[std::size_t(value)] = radio;
        column->addWidget(radio);
    }
    return group;
}

// Changes titles and captions but neither ids nor the checked buttons. With vAlign 0 the checked
// button reads Top, and Left once swapped, yet SaveControls still stores 0 in vAlign.
void CPropText::ShowAlignCaptions(bool swapped)
{
    captionsSwapped = swapped;
    const std::pair<const AlignGroup&, const AlignCaptions&> shown[] = {
        {vAlignGroup, swapped ? horizontalCaptions : verticalCaptions},
        {hAlignGroup, swapped ? verticalCaptions : horizontalCaptions},
    };
    for (const auto& [group, captions] : shown) {
        group.box->setTitle(QLatin1String(captions.title));
        for (std::size_t value = 0; value < group.radios.size(); ++value)
            group.radios[value]->setText(QLatin1String(captions.radios[value]));
    }
}

void CPropText::LoadControls()
{
    geometryGroup->setTitle(UnitType == 0 ? QStringLiteral("Pos. && Size (Inch)")
                                          : QStringLiteral("Pos. && Size (cm)"));
    leftEdit->ShowText(PageUnits::PositionText(values.left));
    topEdit->ShowText(PageUnits::PositionText(values.top));
    widthEdit->ShowText(PageUnits::SizeText(values.width));
    heightEdit->ShowText(PageUnits::SizeText(values.height));
    // Left as it is, the edit keeps its caret.
    if (textEdit->Text() != values.text)
        textEdit->ShowText(values.text);
    ShowChoice(*vAlignGroup.buttons, values.vAlign);
    ShowChoice(*hAlignGroup.buttons, values.hAlign);
    verticalBox->setChecked(values.verticalText != 0);
    lockBox->setChecked(values.lock != 0);
    showShadowBox->setChecked(values.shadow.shadowOn != 0);
    // Set from the value and not by the box's handler, which is muted during a load. The lock
    // state at the end is refreshed directly for the same reason.
    ShowAlignCaptions(values.verticalText != 0);
    transparency->ShowOpacity(values.opacity);
    rotation->Show(values.rotationSlider);
    UpdateLockState();
}

void CPropText::SaveControls()
{
    values.text = textEdit->Text();
    // checkedId is -1 when no button is checked, which ShowChoice brings about for a value without
    // a button. A loaded vAlign of 7 thus shows no choice and stays 7 until the user picks one.
    if (vAlignGroup.buttons->checkedId() >= 0)
        values.vAlign = vAlignGroup.buttons->checkedId();
    if (hAlignGroup.buttons->checkedId() >= 0)
        values.hAlign = hAlignGroup.buttons->checkedId();
    // Flags are saved as 0 or 1, so another nonzero value that was loaded as checked comes back as
    // 1.
    values.verticalText = verticalBox->isChecked() ? 1 : 0;
    values.lock = lockBox->isChecked() ? 1 : 0;
    values.shadow.shadowOn = showShadowBox->isChecked() ? 1 : 0;
}

void CPropText::UpdateLockState()
{
    const bool unlocked = lockBox->checkState() == Qt::Unchecked;
    for (QWidget* edit :
         std::initializer_list<QWidget*>{leftEdit, topEdit, widthEdit, heightEdit, rotation->Edit()})
        edit->setEnabled(unlocked);
}

// Runs the symbol dialog on a copy of the page's text; if Run returns false, the edit and values
// stay as they were. Failures end here in the log, since an exception must not leave a slot and
// pass through Qt's event handling.
void CPropText::AddSymbols()
{
    try {
        SymbolEntry entry{values.text};
        if (!ModalDialog<SymbolEntry>::Run(entry))
            return;
        {
            // The text comes in once: the apply below, not the edit's change, takes it.
            const Mute mute(*this);
            textEdit->ShowText(entry.text);
        }
        // Has to come after the inner block: while the Mute lives, ApplyPage returns at once.
        // SaveControls then reads the new text from the edit into values.text.
        ApplyPage();
    } catch (...) {
        LogCaughtException("Adding symbols to a text");
    }
}
