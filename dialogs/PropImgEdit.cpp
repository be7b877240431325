#include "dialogs/PropImgEdit.h"

#include "dialogs/EdgeEffectSettings.h"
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

// Title, minimum, maximum, tick frequency, start position, page size and line size.
SliderParams Slider(const char* title, std::int32_t minimum, std::int32_t maximum, std::int32_t ticks,
                    std::int32_t position, std::int32_t pageSize, std::int32_t lineSize)
{
    return {minimum, maximum, ticks, position, pageSize, lineSize, QLatin1String(title)};
}

SliderEffectSettings SliderSettingsFor(int effectId)
{
    SliderEffectSettings settings;
    settings.effectId = effectId;
    switch (effectId) {
    case EFFECT_BRIGHTNESS:
        settings.sliders[0] = Slider("Brightness :", -250, 250, 20, 0, 10, 10);
        break;
    case EFFECT_CONTRAST:
        settings.sliders[0] = Slider("Contrast :", -115, 115, 20, 0, 10, 10);
        break;
    case EFFECT_COLOR_BALANCE:
        settings.sliderCount = 3;
        settings.sliders = {Slider("Red :", -250, 250, 20, 0, 10, 10),
                            Slider("Green :", -250, 250, 20, 0, 10, 10),
                            Slider("Blue :", -250, 250, 20, 0, 10, 10)};
        break;
    case EFFECT_BLACK_WHITE:
        settings.sliders[0] = Slider("Threshold :", 0, 255, 25, 100, 20, 20);
        break;
    case EFFECT_EMBOSS:
        settings.sliders[0] = Slider("Emboss :", 2, 10, 1, 3, 1, 1);
        break;
    case EFFECT_SOLARIZE:
    default:
        settings.sliders[0] = Slider("Solarize :", 0, 128, 20, 10, 10, 10);
        break;
    }
    return settings;
}

EdgeEffectSettings EdgeSettingsFor(int effectId)
{
    EdgeEffectSettings settings;
    settings.effectId = effectId;
    switch (effectId) {
    case EFFECT_FADE_EDGES:
        settings.slider = Slider("Fade", 2, 50, 5, 20, 5, 1);
        break;
    case EFFECT_TORN_EDGES:
        settings.slider = Slider("Torn", 2, 50, 5, 15, 5, 1);
        break;
    case EFFECT_SAW_EDGES:
        settings.slider = Slider("Saw", 2, 50, 5, 15, 5, 1);
        break;
    case EFFECT_SHARKTOOTH_EDGES:
        settings.slider = Slider("Shark", 2, 50, 5, 15, 5, 1);
        break;
    case EFFECT_WAVE_EDGES:
        settings.slider = Slider("Wave", 2, 10, 5, 4, 5, 1);
        break;
    case EFFECT_BEVELED_EDGES:
    default:
        settings.slider = Slider("Beveled", 2, 50, 5, 12, 5, 1);
        break;
    }
    return settings;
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
    auto* label = new CLabel(caption, effectId, linkBox);
    label->setObjectName(QStringLiteral("effect%1").arg(effectId));
    label->setAccessibleName(caption.trimmed());
    label->setFixedHeight(linkHeight);
    label->setMinimumWidth(linkWidth);
    label->SetLink(true, true)
        .SetTextColor(linkTextColor)
        .SetBkColor(linkBackground)
        .SetFontBold(false)
        .SetFontName(QStringLiteral("Arial"))
        .SetFontSize(linkPoints)
        .SetLinkCursor(Qt::PointingHandCursor);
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
    switch (effectId) {
    case EFFECT_BRIGHTNESS:
    case EFFECT_CONTRAST:
    case EFFECT_COLOR_BALANCE:
    case EFFECT_BLACK_WHITE:
    case EFFECT_EMBOSS:
    case EFFECT_SOLARIZE:
        RunSliderDialog(effectId);
        break;
    case EFFECT_FADE_EDGES:
    case EFFECT_TORN_EDGES:
    case EFFECT_SAW_EDGES:
    case EFFECT_SHARKTOOTH_EDGES:
    case EFFECT_WAVE_EDGES:
    case EFFECT_BEVELED_EDGES:
        RunEdgeDialog(effectId);
        break;
    case EFFECT_INVERT_COLOR:
    case EFFECT_CONVERT_TO_GRAY:
    case EFFECT_BLUR:
    case EFFECT_SHARPEN:
        SendBackup(-1);
        SendEffect(effectId, ImageEffectParams{});
        break;
    case EFFECT_FLIP_HORIZONTAL:
    case EFFECT_FLIP_VERTICAL:
    case EFFECT_ROTATE_RIGHT:
    case EFFECT_ROTATE_LEFT:
        SendEffect(effectId, ImageEffectParams{});
        break;
    default:
        break;
    }
}

void CPropImgEdit::RunSliderDialog(int effectId)
{
    SliderEffectSettings settings = SliderSettingsFor(effectId);
    RunPreviewDialog(effectId, settings);
}

void CPropImgEdit::RunEdgeDialog(int effectId)
{
    EdgeEffectSettings settings = EdgeSettingsFor(effectId);
    if (effectId != EFFECT_BEVELED_EDGES)
        settings.backColor = backColor;
    RunPreviewDialog(effectId, settings);
}
