#include "dialogs/PropImgEdit.h"

#include "dialogs/EdgeEffectSettings.h"
#include "dialogs/NotifyLink.h"
#include "dialogs/SliderEffectSettings.h"
#include "document/PlaketsDoc.h"
#include "elements/ImageEffectId.h"
#include "framework/CaughtException.h"
#include "framework/ModalDialog.h"
#include "framework/ScopeExit.h"
#include "view/ActiveCardView.h"
#include "view/Label.h"
#include "view/PlaketsView.h"
#include "view/ViewMessages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF linkTextColor = 0x800000;
constexpr COLORREF linkBackground = 0xF8E4D8;
constexpr int linkPoints = 10;
constexpr int linkWidth = 150;
constexpr int linkHeight = 18;

struct LinkEntry
{
    int effectId;
    const char* caption;
};

struct GroupTable
{
    const char* radioName;
    const char* radioCaption;
    const char* caption;
    std::vector<LinkEntry> links;
};

const GroupTable groupTables[CPropImgEdit::groupCount] = {
    {"colorAdjustment",
     "Color Adjustment",
     "Adjust Colors",
     {{EFFECT_BRIGHTNESS, " Brightness"},
      {EFFECT_CONTRAST, " Contrast"},
      {EFFECT_COLOR_BALANCE, " Color Balance"},
      {EFFECT_INVERT_COLOR, " Invert Color"},
      {EFFECT_CONVERT_TO_GRAY, " Convert To Gray"},
      {EFFECT_BLACK_WHITE, " Make Black & White"}}},
    {"otherEffects",
     "Other Effects",
     "Apply Other Effects",
     {{EFFECT_BLUR, " Blur"},
      {EFFECT_EMBOSS, " Emboss"},
      {EFFECT_SHARPEN, " Sharpen"},
      {EFFECT_SOLARIZE, " Solarize"}}},
    {"rotateFlip",
     "Rotate && Flip",
     "Rotate && Flip Image",
     {{EFFECT_FLIP_HORIZONTAL, " Flip Horizontal"},
      {EFFECT_FLIP_VERTICAL, " Flip Vertical"},
      {EFFECT_ROTATE_RIGHT, " Rotate Right"},
      {EFFECT_ROTATE_LEFT, " Rotate Left"}}},
    {"edgeEffects",
     "Edge Effects",
     "Apply Edge Effects",
     {{EFFECT_FADE_EDGES, " Fade Edges"},
      {EFFECT_TORN_EDGES, " Torn Edges"},
      {EFFECT_SAW_EDGES, " Saw Edges"},
      {EFFECT_SHARKTOOTH_EDGES, " Sharktooth Edges"},
      {EFFECT_WAVE_EDGES, " Wave Edges"},
      {EFFECT_BEVELED_EDGES, " Beveled Edges"}}},
};
// The caption the page opens with, before a group is chosen.
const char* const firstCaption = "Edge Effects";

// How a link applies its effect: through the slider or the edge dialog, which preview it; at once
// (the backup left as it is); or, for the turns and flips, with the effect alone.
enum class EffectKind
{
    sliderDialog,
    edgeDialog,
    atOnce,
    turnOrFlip,
};

// A slider's title, minimum, maximum, tick frequency, start position, page size and line size.
struct SliderSetup
{
    const char* title;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t ticks;
    std::int32_t position;
    std::int32_t pageSize;
    std::int32_t lineSize;

    SliderParams Params() const
    {
        return {minimum, maximum, ticks, position, pageSize, lineSize, QLatin1String(title)};
    }
};

struct EffectSetup
{
    int effectId;
    EffectKind kind;
    std::vector<SliderSetup> sliders;
};

const std::vector<EffectSetup> effectSetups = {
    {EFFECT_BRIGHTNESS, EffectKind::sliderDialog, {{"Brightness :", -250, 250, 20, 0, 10, 10}}},
    {EFFECT_CONTRAST, EffectKind::sliderDialog, {{"Contrast :", -115, 115, 20, 0, 10, 10}}},
    {EFFECT_COLOR_BALANCE,
     EffectKind::sliderDialog,
     {{"Red :", -250, 250, 20, 0, 10, 10},
      {"Green :", -250, 250, 20, 0, 10, 10},
      {"Blue :", -250, 250, 20, 0, 10, 10}}},
    {EFFECT_INVERT_COLOR, EffectKind::atOnce, {}},
    {EFFECT_CONVERT_TO_GRAY, EffectKind::atOnce, {}},
    {EFFECT_BLACK_WHITE, EffectKind::sliderDialog, {{"Threshold :", 0, 255, 25, 100, 20, 20}}},
    {EFFECT_BLUR, EffectKind::atOnce, {}},
    {EFFECT_EMBOSS, EffectKind::sliderDialog, {{"Emboss :", 2, 10, 1, 3, 1, 1}}},
    {EFFECT_SHARPEN, EffectKind::atOnce, {}},
    {EFFECT_SOLARIZE, EffectKind::sliderDialog, {{"Solarize :", 0, 128, 20, 10, 10, 10}}},
    {EFFECT_FLIP_HORIZONTAL, EffectKind::turnOrFlip, {}},
    {EFFECT_FLIP_VERTICAL, EffectKind::turnOrFlip, {}},
    {EFFECT_FADE_EDGES, EffectKind::edgeDialog, {{"Fade", 2, 50, 5, 20, 5, 1}}},
    {EFFECT_TORN_EDGES, EffectKind::edgeDialog, {{"Torn", 2, 50, 5, 15, 5, 1}}},
    {EFFECT_SAW_EDGES, EffectKind::edgeDialog, {{"Saw", 2, 50, 5, 15, 5, 1}}},
    {EFFECT_SHARKTOOTH_EDGES, EffectKind::edgeDialog, {{"Shark", 2, 50, 5, 15, 5, 1}}},
    {EFFECT_WAVE_EDGES, EffectKind::edgeDialog, {{"Wave", 2, 10, 5, 4, 5, 1}}},
    {EFFECT_BEVELED_EDGES, EffectKind::edgeDialog, {{"Beveled", 2, 50, 5, 12, 5, 1}}},
    {EFFECT_ROTATE_RIGHT, EffectKind::turnOrFlip, {}},
    {EFFECT_ROTATE_LEFT, EffectKind::turnOrFlip, {}},
};

const EffectSetup* SetupOf(int effectId)
{
    const auto found =
        std::find_if(effectSetups.begin(), effectSetups.end(),
                     [effectId](const EffectSetup& setup) { return setup.effectId == effectId; });
    return found == effectSetups.end() ? nullptr : &*found;
}

void SendBackup(int mode)
{
    if (IViewMessages* view = ActiveCardView::Get())
        view->OnImageEditBackup(mode);
}

void SendEffect(int effectId, const ImageEffectParams& params)
{
    if (IViewMessages* view = ActiveCardView::Get())
        view->OnImageEffect(effectId, &params);
}

// The picture keeps a backup while the dialog previews on it and is restored from it however the
// dialog ends (OK, Cancel, Escape, the close box, an error); OK then applies the effect for good.
template <class Settings>
void RunPreviewDialog(int effectId, Settings& settings)
{
    SendBackup(1);
    bool accepted = false;
    {
        const ScopeExit restore([] { SendBackup(0); });
        accepted = ModalDialog<Settings>::Run(settings);
    }
    if (accepted)
        SendEffect(effectId, settings.params);
}

} // namespace

CPropImgEdit::CPropImgEdit(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Image"), sheet)
{
    setObjectName(QStringLiteral("ImagePage"));
    auto* choices = new QGroupBox(this);
    auto* choicesLayout = new QVBoxLayout(choices);
    groupButtons = new QButtonGroup(this);
    linkBox = new QGroupBox(QStringLiteral("Image Edit"), this);
    linkBox->setObjectName(QStringLiteral("linkGroup"));
    auto* linksLayout = new QVBoxLayout(linkBox);
    for (int group = 0; group < groupCount; ++group) {
        const GroupTable& table = groupTables[group];
        auto* radio = new QRadioButton(QLatin1String(table.radioCaption), choices);
        radio->setObjectName(QLatin1String(table.radioName));
        groupButtons->addButton(radio, group);
        choicesLayout->addWidget(radio);
        LinkGroup& links = groups[std::size_t(group)];
        links.caption = table.caption;
        for (const LinkEntry& link : table.links) {
            CLabel* label = CreateEffectLink(QLatin1String(link.caption), link.effectId);
            linksLayout->addWidget(label);
            links.links.push_back(label);
        }
    }
    linksLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(linkBox, 1);

    // Toggled rather than clicked: a screen reader's press toggles a radio button.
    OnUser(groupButtons, &QButtonGroup::idToggled, [this](int group, bool checked) {
        if (checked)
            ShowGroup(Group(group));
    });
    ShowFirstGroup();
    Refresh();
}

CLabel* CPropImgEdit::CreateEffectLink(const QString& caption, int effectId)
{
    CLabel* label = CreateNotifyLink(caption, caption.trimmed(), effectId, linkBox, linkTextColor,
                                     linkBackground, linkPoints);
    label->setObjectName(QStringLiteral("effect%1").arg(effectId));
    label->setFixedHeight(linkHeight);
    label->setMinimumWidth(linkWidth);
    connect(label, &CLabel::notified, this,
            [this](int controlId, unsigned int) { OnLinkClicked(controlId); });
    return label;
}

void CPropImgEdit::ShowGroup(Group group)
{
    for (const LinkGroup& each : groups)
        for (CLabel* link : each.links)
            link->hide();
    const LinkGroup& shown = groups[std::size_t(group)];
    for (CLabel* link : shown.links)
        link->show();
    linkBox->setTitle(QLatin1String(shown.caption));
    if (QAbstractButton* radio = groupButtons->button(group))
        radio->setChecked(true);
}

void CPropImgEdit::ShowFirstGroup()
{
    ShowGroup(edgeEffects);
    linkBox->setTitle(QLatin1String(firstCaption));
}

CLabel* CPropImgEdit::EffectLink(int effectId) const
{
    for (const LinkGroup& group : groups)
        for (CLabel* link : group.links)
            if (link->ControlId() == effectId)
                return link;
    return nullptr;
}

void CPropImgEdit::LoadControls()
{
    TakeSideColor();
}

void CPropImgEdit::TakeSideColor()
{
    const auto* cardView = dynamic_cast<const CPlaketsView*>(ActiveCardView::Get());
    const CPlaketsDoc* document = cardView ? cardView->GetDocument() : nullptr;
    if (!document)
        return;
    if (document->currentSide == 1)
        backColor = ArgbToColorRef(document->frontSideColor);
    else if (document->currentSide == 2)
        backColor = ArgbToColorRef(document->backSideColor);
}

void CPropImgEdit::OnLinkClicked(int effectId)
{
    if (!Sheet() || !ActiveCardView::Get())
        return;
    try {
        RunEffect(effectId);
    } catch (...) {
        LogCaughtException("Running an image effect");
    }
}

void CPropImgEdit::RunEffect(int effectId)
{
    const EffectSetup* setup = SetupOf(effectId);
    if (!setup)
        return;
    switch (setup->kind) {
    case EffectKind::sliderDialog: {
        SliderEffectSettings settings;
        settings.effectId = effectId;
        settings.sliderCount = int(setup->sliders.size());
        for (std::size_t index = 0; index < setup->sliders.size(); ++index)
            settings.sliders[index] = setup->sliders[index].Params();
        RunPreviewDialog(effectId, settings);
        break;
    }
    case EffectKind::edgeDialog: {
        EdgeEffectSettings settings;
        settings.effectId = effectId;
        settings.slider = setup->sliders.front().Params();
        // Beveled edges leave no colour around the picture.
        if (effectId != EFFECT_BEVELED_EDGES)
            settings.backColor = backColor;
        RunPreviewDialog(effectId, settings);
        break;
    }
    case EffectKind::atOnce:
        SendBackup(-1);
        SendEffect(effectId, ImageEffectParams{});
        break;
    case EffectKind::turnOrFlip:
        SendEffect(effectId, ImageEffectParams{});
        break;
    }
}
