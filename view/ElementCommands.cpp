/*
 * Carries out the card view's commands on whole elements: delete, cut, copy, paste, duplicate,
 * lock, select all and showing properties. Run picks the handler for a command id, and cut and
 * duplicate are built from the copy, delete and paste handlers, with the clipboard as the link
 * between copy and paste. Handlers that alter elements work on the document inside a CDocumentEdit
 * and finish with Commit. Selecting and showing properties open no edit. The lock flag set here is
 * what deleting later checks.
 */
#include "view/ElementCommands.h"

#include "document/ClipboardElements.h"
#include "document/ClipboardFormat.h"
#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/CardOrigin.h"
#include "elements/KvImage.h"
#include "elements/PicturePixels.h"
#include "elements/Text.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "framework/Windows1252.h"
#include "view/PlaketsView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <optional>

using namespace CommandId;

namespace {

// Pasted elements land this far right of and below the ones copied.
constexpr std::int32_t pasteOffset = 10;
// A pasted text or picture starts this far inside the card's corner.
const Point pastedCorner(CardOrigin.x + 10, CardOrigin.y + 10);

} // namespace

CElementCommands::CElementCommands(CPlaketsView& view)
    : CViewCommandPart(view)
{}

// True means that the id belongs to this class, even if the handler found nothing to do, as with
// Delete and an empty selection.
bool CElementCommands::Run(int id)
{
    switch (id) {
    case EditDelete:
    // This command id deletes elements, unlike document.ClearSelection(), which the handlers call
    // to deselect.
    case ClearSelection:
        OnEditDelete();
        return true;
    case EditCut:
        // Copying has to come first, since deleting empties the selection. A locked element is
        // copied but stays on the card.
        OnEditCopy();
        OnEditDelete();
        return true;
    case EditCopy:
        OnEditCopy();
        return true;
    case EditPaste:
        OnEditPaste();
        return true;
    case DuplicateSelection:
        // The duplicate travels through the clipboard, so the copied elements replace what it
        // held.
        OnEditCopy();
        OnEditPaste();
        return true;
    case Properties:
        OnProperties();
        return true;
    case Lock:
        SetLocked(true, 1);
        return true;
    case Unlock:
        SetLocked(true, 0);
        return true;
    case LockAll:
        SetLocked(false, 1);
        return true;
    case UnlockAll:
        SetLocked(false, 0);
        return true;
    case SelectAll:
        OnSelectAll();
        return true;
    default:
        return false;
    }
}

bool CElementCommands::OnUpdateCommand(CCmdUI& ui)
{
    // Delete and Paste are always enabled; the document decides for the others.
    return ui.Id() == EditDelete || ui.Id() == EditPaste;
}

void CElementCommands::OnEditDelete()
{
    CPlaketsDoc& document = Document();
    if (document.selection.empty())
        return;
    // The elements to remove are gathered first, so that the loop taking them out of the document
    // does not walk the selection meanwhile.
    std::vector<const CElement*> doomed;
    for (const CElement* element : document.selection) {
        if (!element->locked)
            doomed.push_back(element);
    }
    // Locked elements stay; with nothing else selected the card is unchanged.
    CDocumentEdit edit(document);
    if (!doomed.empty())
        edit.Change();
    for (const CElement* element : doomed)
        document.TakeElement(element);
    document.ClearSelection();
    View().ShowElementProperties(nullptr, false);
    edit.Commit();
}

void CElementCommands::OnEditCopy()
{
    const CPlaketsDoc& document = Document();
    if (document.selection.empty())
        return;
    // In drawing order, whatever order they were selected in, so that the pasted elements lie
    // over one another as the copied ones do.
    std::vector<CElement*> copied;
    for (const auto& element : document.elements) {
        if (document.IsSelected(element.get()))
            copied.push_back(element.get());
    }
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ClipboardFormat), ClipboardElements::Write(copied));
    QGuiApplication::clipboard()->setMimeData(data);
}

void CElementCommands::OnEditPaste()
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return;
    // Everything offered is taken before the card changes.
    const QString format = QString::fromLatin1(ClipboardFormat);
    // The optionals tell "not offered" from "offered but empty": an empty text that is offered
    // still becomes a text element.
    std::optional<QByteArray> payload;
    if (offered->hasFormat(format))
        payload = offered->data(format);
    std::optional<QString> text;
    if (offered->hasText())
        text = offered->text();
    const QImage picture = offered->hasImage() ? qvariant_cast<QImage>(offered->imageData()) : QImage();

    // The formats are not alternatives: each one offered is pasted in turn, under an edit of its
    // own. Only a refused payload ends the paste early, before text or picture is added.
    if (payload && !PasteElements(*payload))
        return;
    if (text)
        PasteText(*text);
    if (!picture.isNull())
        PastePicture(picture);
}

bool CElementCommands::PasteElements(const QByteArray& payload)
{
    ElementList pasted;
    try {
        // Reading into a local list before the edit opens leaves card and selection untouched when
        // the payload is refused.
        pasted = ClipboardElements::Read(payload);
    } catch (const std::exception&) {
        ShowMessageBox(refusedPayloadMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
        return false;
    }

    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    // Even an empty payload is a paste.
    edit.Change();
    document.ClearSelection();
    for (auto& element : pasted) {
        MoveBy(*element, pasteOffset, pasteOffset);
        document.AddToSelection(document.AddElement(edit, std::move(element)));
    }
    // The properties follow the new selection: one pasted element is shown, none or several give
    // nullptr.
    View().ShowElementProperties(document.selection.size() == 1 ? document.selection.front() : nullptr,
                                 false);
    document.currentTool = PointerTool;
    edit.Commit();
    return true;
}

void CElementCommands::PasteText(const QString& offered)
{
    CPlaketsDoc& document = Document();
    std::string text = Windows1252::FromQString(offered);
    // The text ends at its first null character, as a text on the clipboard does.
    text.resize(std::min(text.size(), text.find('\0')));
    const std::int64_t length = std::int64_t(text.size());
    // The box grows by 5 for each character, up to 10 short of the card's size, but is at least 90
    // by 60, which wins on a tiny card. On a 300 by 200 card, 20 characters give 110 for both, 100
    // characters give 290 and 190, and no text gives 90 and 60. The 64-bit sums keep a long text
    // from overflowing.
    const std::int64_t right = std::max<std::int64_t>(
        90, std::min<std::int64_t>(5 * length + 10, std::int64_t(document.cardWidth) - 10));
    const std::int64_t bottom = std::max<std::int64_t>(
        60, std::min<std::int64_t>(5 * length + 10, std::int64_t(document.cardHeight) - 10));

    CDocumentEdit edit(document);
    auto element = std::make_unique<CText>(
        pastedCorner, Point(std::int32_t(right + CardOrigin.x), std::int32_t(bottom + CardOrigin.y)));
    element->text = std::move(text);
    document.AddElement(edit, std::move(element));
    document.currentTool = PointerTool;
    edit.Commit();
}

void CElementCommands::PastePicture(const QImage& image)
{
    // A card file could not hold it, nor read it back.
    if (image.width() > PicturePixels::maxSide || image.height() > PicturePixels::maxSide) {
        ShowMessageBox(pictureTooLargeMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
        return;
    }
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    const CElement* added = document.AddElement(
        edit, std::make_unique<CKvImage>(pastedCorner, image, document.cardWidth, document.cardHeight, true));
    document.ClearSelection();
    document.currentTool = PointerTool;
    edit.Commit(added);
}

void CElementCommands::OnProperties()
{
    const CPlaketsDoc& document = Document();
    // With none or several selected there is no single element to show, and the command does
    // nothing.
    if (document.selection.size() == 1)
        View().ShowElementProperties(document.selection.front(), true);
}

void CElementCommands::SetLocked(bool selectedOnly, std::int32_t locked)
{
    // The lock is not stored with the card: no undo level, and no change to mark.
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    if (selectedOnly) {
        for (CElement* element : document.selection)
            element->locked = locked;
    } else {
        // This reaches the elements of both sides, backgrounds included, not just those on the
        // side shown.
        for (const auto& element : document.elements)
            element->locked = locked;
    }
    edit.Commit();
    ShowSingleSelected();
}

void CElementCommands::OnSelectAll()
{
    CPlaketsDoc& document = Document();
    document.ClearSelection();
    for (const auto& element : document.elements) {
        // Backgrounds and the other side's elements are left out, so a Delete after Select All
        // spares them.
        if (element->GetRuntimeClass() != &CBkgImage::runtimeClass && element->side == document.currentSide)
            document.AddToSelection(element.get());
    }
    document.UpdateAllViews(nullptr);
}
