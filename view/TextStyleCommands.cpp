/*
 * Toggles font attributes on the selected texts. Run maps a command id to its handler, and the
 * three handlers pass a small font change to ChangeTexts, which applies it within one document
 * edit. The changes also store the new state in the public state fields, from which
 * OnUpdateCommand takes the check marks.
 */
#include "view/TextStyleCommands.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "elements/Text.h"
#include "framework/CommandIds.h"

#include <algorithm>

using namespace CommandId;

namespace {

constexpr std::int32_t normalWeight = 400;
constexpr std::int32_t boldWeight = 700;

bool IsText(const CElement* element)
{
    // Compares the exact runtime class, so an element of a class derived from CText would not
    // count.
    return element->GetRuntimeClass() == &CText::runtimeClass;
}

std::uint8_t Inverted(std::uint8_t flag)
{
    // Any nonzero flag counts as set and becomes 0.
    return flag ? 0 : 1;
}

} // namespace

CTextStyleCommands::CTextStyleCommands(CPlaketsView& view)
    : CViewCommandPart(view)
{}

bool CTextStyleCommands::Run(int id)
{
    switch (id) {
    case TextBold:
        OnTextBold();
        return true;
    case TextItalic:
        OnTextItalic();
        return true;
    case TextUnderline:
        OnTextUnderline();
        return true;
    default:
        return false;
    }
}

bool CTextStyleCommands::OnUpdateCommand(CCmdUI& ui)
{
    std::int32_t state = 0;
    switch (ui.Id()) {
    case TextBold:
        state = boldState;
        break;
    case TextItalic:
        state = italicState;
        break;
    case TextUnderline:
        state = underlineState;
        break;
    default:
        return false;
    }
    const bool enabled = HasTextSelected();
    ui.Enable(enabled);
    // The stored state outlives the selection, so the mark is cleared while no text is selected.
    ui.SetCheck(enabled && state != 0 ? 1 : 0);
    return true;
}

bool CTextStyleCommands::HasTextSelected() const
{
    const auto& selection = Document().selection;
    return std::any_of(selection.begin(), selection.end(), IsText);
}

template <class FontChange>
void CTextStyleCommands::ChangeTexts(FontChange change)
{
    // Returns before an edit is opened, so a command without a text leaves the document untouched.
    if (!HasTextSelected())
        return;
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    edit.Change();
    for (CElement* element : document.selection) {
        if (IsText(element))
            change(element->font);
    }
    edit.Commit();
    ShowSingleSelected();
}

void CTextStyleCommands::OnTextBold()
{
    ChangeTexts([this](LOGFONT& font) {
        // Only exactly 700 counts as bold: a weight of 600 first becomes 700, then 400 on the next
        // run. With texts of 700 and 400 selected in that order, they become 400 and 700, and
        // boldState ends as 1.
        const bool wasBold = font.lfWeight == boldWeight;
        font.lfWeight = wasBold ? normalWeight : boldWeight;
        boldState = wasBold ? 0 : 1;
    });
}

void CTextStyleCommands::OnTextItalic()
{
    ChangeTexts([this](LOGFONT& font) {
        font.lfItalic = Inverted(font.lfItalic);
        italicState = font.lfItalic;
    });
}

void CTextStyleCommands::OnTextUnderline()
{
    ChangeTexts([this](LOGFONT& font) {
        font.lfUnderline = Inverted(font.lfUnderline);
        underlineState = font.lfUnderline;
    });
}
