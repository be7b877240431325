/*
 * Holds a card as an owning list of elements in drawing order and moves it between memory, card
 * files, templates and history. Serialize leads to StoreCard or LoadCard, which both pass header,
 * elements and trailer in that order and shift coordinates between the card-relative form of files
 * and CardOrigin. Previews read through the same path, and templates are written with the
 * backgrounds set aside. History levels are whole element lists that are moved, not copied,
 * between the undo and redo arrays. The selection and the tracker hold plain pointers into the
 * list, so they are emptied before the list is exchanged.
 */
#include "document/PlaketsDoc.h"

#include "document/CardFileHeader.h"
#include "document/CardFileTrailer.h"
#include "document/DocumentCommands.h"
#include "document/DocumentEdit.h"
#include "document/NewCardFlow.h"
#include "document/SpellCheckCommand.h"
#include "elements/CardOrigin.h"
#include "elements/CardSideDrawing.h"
#include "elements/ElementClasses.h"
#include "elements/KvImage.h"
#include "elements/LoadImageFile.h"
#include "framework/AppFolders.h"
#include "framework/Archive.h"
#include "framework/FileDialog.h"
#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/ScopeExit.h"
#include "framework/Settings.h"
#include "framework/UserException.h"
#include "framework/WaitCursor.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// LoadCard puts the elements of any file with a lower format version on the front: version 199
// does so, while version 200 keeps the sides that reading gave.
constexpr std::int32_t currentTrailerFrom = 200;

struct ClassTypeCode
{
    std::string_view className;
    std::uint16_t typeCode;
};

// AssignTypeCode searches this by exact class name. An element class without an entry gets
// ElementType::Base, and one that should take placeholders needs the Text code.
constexpr std::array<ClassTypeCode, 20> typeCodes = {{
    {"CRectangle", ElementType::Rectangle},
    {"CRectRound", ElementType::RectRound},
    {"CCircle", ElementType::Circle},
    {"CRhombus", ElementType::Rhombus},
    {"CTriangle", ElementType::Triangle},
    {"CClosedCurve", ElementType::ClosedCurve},
    {"CText", ElementType::Text},
    {"CLine", ElementType::Line},
    {"CFreehandLine", ElementType::FreehandLine},
    {"CKvImage", ElementType::KvImage},
    {"CBkgImage", ElementType::BkgImage},
    {"CCalloutBL", ElementType::CalloutBL},
    {"CCalloutBR", ElementType::CalloutBR},
    {"CShapeArrowR", ElementType::ShapeArrowR},
    {"CShapeExplosion", ElementType::ShapeExplosion},
    {"CShapeParallelo", ElementType::ShapeParallelo},
    {"CShapeMoon", ElementType::ShapeMoon},
    {"CShapeArrowL", ElementType::ShapeArrowL},
    {"CShapeStar", ElementType::ShapeStar},
    {"CShapeSun", ElementType::ShapeSun},
}};

bool IsBackground(const CElement& element)
{
    // Compares the element's own class name, so a class with another name does not count as a
    // background even if it holds a picture.
    return element.GetRuntimeClass()->ClassName() == "CBkgImage";
}

// Coordinates read from a file may lie anywhere in the 32-bit range; shifting them wraps
// instead of overflowing, and shifting back restores them exactly.
std::int32_t Shifted(std::int32_t value, std::int32_t delta)
{
    // Unsigned addition is modulo 2^32: 2147483647 shifted by 1 becomes -2147483648, and shifting
    // that by -1 gives 2147483647 again.
    return std::int32_t(std::uint32_t(value) + std::uint32_t(delta));
}

// What each placeholder of a template stands for, in the order they are filled in.
struct Placeholder
{
    std::string_view text;
    UserProfile::Field field;
};

// The order matters because FillPlaceholders makes one pass per entry over the same text: a
// company value containing {{_NAME_}} has it filled by the next pass, while a name containing
// {{_COMPANY_}} keeps it as text.
constexpr std::array<Placeholder, UserProfile::fieldCount> placeholders = {{
    {"{{_COMPANY_}}", UserProfile::Company},
    {"{{_NAME_}}", UserProfile::Name},
    {"{{_TITLE_}}", UserProfile::Title},
    {"{{_ADDRESS_}}", UserProfile::Address},
    {"{{_CITY_}}", UserProfile::City},
    {"{{_STATE_}}", UserProfile::State},
    {"{{_ZIP_}}", UserProfile::Zip},
    {"{{_COUNTRY_}}", UserProfile::Country},
    {"{{_WORKPHONE_}}", UserProfile::WorkPhone},
    {"{{_HOMEPHONE_}}", UserProfile::HomePhone},
    {"{{_CELLPHONE_}}", UserProfile::CellPhone},
    {"{{_FAX_}}", UserProfile::Fax},
    {"{{_EMAIL_}}", UserProfile::Email},
    {"{{_WEBSITE_}}", UserProfile::Website},
    {"{{_COMPANYSLOGAN1_}}", UserProfile::CompanySlogan1},
    {"{{_COMPANYSLOGAN2_}}", UserProfile::CompanySlogan2},
    {"{{_CUSTOMFIELD1_}}", UserProfile::CustomField1},
    {"{{_CUSTOMFIELD2_}}", UserProfile::CustomField2},
    {"{{_WHATWEDO_}}", UserProfile::WhatWeDo},
}};

// Every occurrence, left to right; a value holding the placeholder is not filled again.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to)
{
    // The search resumes behind the inserted value: replacing x by xx in "x-x" gives "xx-x",
    // continues at position 2 and ends with "xx-xx". The searched text must not be empty, since an
    // empty one is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

CPlaketsDoc::CPlaketsDoc()
{
    // Reading creates the elements from their stored class names: the classes are known before
    // the first document can read.
    static const bool classesRegistered = (RegisterElementClasses(), true);
    (void)classesRegistered;
    // The handles lie outside the elements, with no border line around them.
    tracker.style = CMultiRectTracker::resizeOutside;
    // Placeholders are filled from this copy of the profile, so it has to be there before the
    // new-card wizard or a preview uses the document.
    LoadUserProfile();
}

CPlaketsDoc::~CPlaketsDoc()
{
    // The pointers to elements are dropped while the list still owns them; the members are
    // destroyed only after this body.
    ClearSelection();
}

bool CPlaketsDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // The wizard reports no result, so cancelling it still counts as a successfully made document.
    RunNewCardWizard(*this);
    currentTool = PointerTool;
    return true;
}

bool CPlaketsDoc::OnCommand(int id)
{
    return CDocumentCommands(*this).OnCommand(id);
}

bool CPlaketsDoc::OnUpdateCommand(CCmdUI& ui)
{
    return CDocumentCommands(*this).OnUpdateCommand(ui);
}

void CPlaketsDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        StoreCard(archive);
    else
        LoadCard(archive);
}

bool CPlaketsDoc::SerializeHeader(CArchive& archive)
{
    if (archive.IsStoring()) {
        CardFileHeader::Store(archive, sideCount);
        return true;
    }
    const CardFileHeader header = CardFileHeader::Load(archive);
    // The version is put into the archive's context before any element is read; LoadCard takes it
    // from there for the trailer and the side rule.
    archive.Context().FileFormatVersion = header.formatVersion;
    // The message and the acceptance are separate questions: a header may carry a warning and
    // still be accepted, and reading then goes on.
    if (const char* message = header.Message())
        ShowMessageBox(message, IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    if (!header.Accepted())
        return false;
    // This changes the document before the rest of the file is known to be readable, which is why
    // LoadCard keeps the earlier value.
    sideCount = header.sideCount;
    return true;
}

void CPlaketsDoc::StoreCard(CArchive& archive)
{
    SerializeHeader(archive);
    // The live elements are moved, not copies: one whose left edge is at CardOrigin.x + 10 is
    // written with 10.
    ShiftElements(elements, -CardOrigin.x, -CardOrigin.y);
    {
        // Runs at the end of this block even when writing throws, so a failed save does not leave
        // the card displaced in memory.
        const ScopeExit shiftBack([this] { ShiftElements(elements, CardOrigin.x, CardOrigin.y); });
        archive.WriteObjectList(elements);
    }
    CardFileTrailer trailer;
    trailer.frontSideColor = frontSideColor;
    trailer.backSideColor = backSideColor;
    trailer.shadowColor = shadowColor;
    trailer.shadowLength = shadowLength;
    trailer.cardWidth = cardWidth;
    trailer.cardHeight = cardHeight;
    trailer.cardWidthFine = cardWidthFine;
    trailer.cardHeightFine = cardHeightFine;
    trailer.sheetWidth = sheetWidth;
    trailer.sheetHeight = sheetHeight;
    trailer.sideCount = sideCount;
    trailer.Store(archive);
}

void CPlaketsDoc::LoadCard(CArchive& archive)
{
    // Has to be taken before SerializeHeader, which overwrites the side count.
    const std::int32_t previousSideCount = sideCount;
    // The user has already seen the reason, so LoadTemplate and PreviewTemplate catch this type
    // without a second message.
    if (!SerializeHeader(archive))
        throw CUserException();
    try {
        const std::int32_t formatVersion = archive.Context().FileFormatVersion;
        // The elements stay in a local list until the trailer has been read as well; if either
        // read throws, they are destroyed with it and the card's own list is untouched.
        ElementList loaded = archive.ReadOwnedObjectList<CElement>();
        const CardFileTrailer trailer = CardFileTrailer::Load(archive, formatVersion);

        for (const auto& element : loaded) {
            // FillPlaceholders recognises text elements by this code, so it must be set before a
            // template is filled.
            AssignTypeCode(element.get());
            element->docShadowLength = trailer.shadowLength;
            element->docShadowColor = trailer.shadowColor;
            if (formatVersion < currentTrailerFrom)
                element->side = 1;
        }
        // Only the new elements are shifted; those already in the document lie at CardOrigin.
        ShiftElements(loaded, CardOrigin.x, CardOrigin.y);

        frontSideColor = trailer.frontSideColor;
        backSideColor = trailer.backSideColor;
        shadowColor = trailer.shadowColor;
        shadowLength = trailer.shadowLength;
        cardWidth = trailer.cardWidth;
        cardHeight = trailer.cardHeight;
        cardWidthFine = trailer.cardWidthFine;
        cardHeightFine = trailer.cardHeightFine;
        // Without these values in the trailer, the sheet size stays as it was and the side count
        // is the one from the header.
        if (trailer.hasSheetAndSides) {
            sheetWidth = trailer.sheetWidth;
            sheetHeight = trailer.sheetHeight;
            sideCount = trailer.sideCount;
        }
        // The list is added to, not replaced: elements already there stay first and are drawn
        // beneath the loaded ones.
        elements.insert(elements.end(), std::make_move_iterator(loaded.begin()),
                        std::make_move_iterator(loaded.end()));
    } catch (...) {
        // The other fields are assigned only after both reads have succeeded, so the side count is
        // the one value to put back when reading fails.
        sideCount = previousSideCount;
        throw;
    }
    UpdateAllViews(nullptr);
}

void CPlaketsDoc::ShiftElements(const ElementList& list, std::int32_t dx, std::int32_t dy)
{
    for (const auto& element : list) {
        // A copy of the rectangle, so the four new edges are all worked out from the old position.
        const Rect rect = element->GetRect();
        element->MoveTo(Shifted(rect.left, dx), Shifted(rect.top, dy), Shifted(rect.right, dx),
                        Shifted(rect.bottom, dy));
    }
}

bool CPlaketsDoc::DoSave(const QString& path, bool replace)
{
    // Taken before saving, so that saving a copy can put the flag back: a modified card stays
    // modified, since its own file has not been written.
    const bool wasModified = IsModified();
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = GetPathName();
        // The title is proposed only when saving a card that has no path yet; a copy of such a
        // card starts with an empty name.
        if (proposed.isEmpty() && replace) {
            proposed = GetTitle();
            // A title with characters that a file name cannot hold proposes no name of its own.
            const QStringView unusable = u"#%;/\\";
            if (std::any_of(proposed.begin(), proposed.end(), [&](QChar c) { return unusable.contains(c); }))
                proposed = QStringLiteral("Untitled");
        }
        IFileDialog::Request request;
        request.mode = IFileDialog::Mode::save;
        request.folder = AppFolders::documentsFolder;
        request.fileName = proposed;
        request.filter = QStringLiteral("Business Card Files (*.qlf)|*.qlf; |All Files (*.*)|*.*|");
        request.filterIndex = 1;
        request.defaultExtension = QStringLiteral("qlf");
        request.flags = IFileDialog::overwritePrompt | IFileDialog::hideReadOnly | IFileDialog::resizable;
        const IFileDialog::Result chosen = IFileDialog::Current().Run(request);
        if (!chosen.Accepted())
            return false;
        target = chosen.path;
        AppFolders::documentsFolder = target;
    }

    {
        const CWaitCursor wait;
        if (!OnSaveDocument(target))
            return false;
    }
    // A real save makes the target the document's path. A copy leaves the path alone, so the next
    // save still goes to the original file.
    if (replace)
        SetPathName(target);
    else
        SetModifiedFlag(wasModified);
    return true;
}

QImage CPlaketsDoc::LoadOrSaveTemplate(const QString& templatePath, const QString& backgroundPath,
                                       bool preview)
{
    if (preview)
        return PreviewTemplate(templatePath, backgroundPath);
    SaveTemplate(templatePath);
    return QImage();
}

void CPlaketsDoc::SaveTemplate(const QString& path)
{
    ElementList backgrounds;
    for (auto& element : elements) {
        // Moving an element out leaves a null pointer in its slot, and the list must be rid of
        // those before it is stored, because ShiftElements dereferences each entry.
        if (IsBackground(*element))
            backgrounds.push_back(std::move(element));
    }
    std::erase(elements, nullptr);
    // Puts the backgrounds back even when storing throws. With backgrounds B1 and B2, the list B1,
    // T, B2, R is stored as T, R and ends as B1, B2, T, R.
    const ScopeExit putBack([&] {
        elements.insert(elements.begin(), std::make_move_iterator(backgrounds.begin()),
                        std::make_move_iterator(backgrounds.end()));
    });

    StoreToFile(path);
}

void CPlaketsDoc::AssignTypeCode(CElement* element)
{
    const std::string_view className = element->GetRuntimeClass()->ClassName();
    const auto* found = std::find_if(typeCodes.begin(), typeCodes.end(), [&](const ClassTypeCode& entry) {
        return entry.className == className;
    });
    element->typeCode = found == typeCodes.end() ? ElementType::Base : found->typeCode;
}

QImage CPlaketsDoc::PreviewTemplate(const QString& templatePath, const QString& backgroundPath)
{
    if (!templatePath.isEmpty()) {
        QFile file(templatePath);
        if (!file.open(QIODevice::ReadOnly))
            throw CFileException::FromDevice(file);
        CArchive archive(file, CArchive::Mode::load);
        try {
            // Only the refused header is absorbed here; other read errors pass on to the caller.
            Serialize(archive);
        } catch (const CUserException&) {
            // The header was refused and the user told; the preview shows the card as it was.
        }
        // LoadCard has moved the elements to CardOrigin, but the picture's pixel (0, 0) is the
        // card's corner, so they are moved back before drawing.
        ShiftElements(elements, -CardOrigin.x, -CardOrigin.y);
        for (const auto& element : elements)
            FillPlaceholders(element.get());
    }

    // Sized only now, because reading the template may have changed the card: 350 by 200 units
    // give 350 by 200 pixels.
    QImage picture(cardWidth, cardHeight, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (!backgroundPath.isEmpty()) {
        const QImage background = LoadImageFile(backgroundPath);
        // An unreadable background is left out without a message, and the preview stays white
        // behind the elements.
        if (!background.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(0, 0, cardWidth, cardHeight), background);
        }
    }
    if (!templatePath.isEmpty())
        DrawCardSide(painter, elements, currentSide);
    // The painter object lives until the function ends, so painting is finished explicitly before
    // the image is returned.
    painter.end();
    return picture;
}

void CPlaketsDoc::FillPlaceholders(CElement* element) const
{
    // Relies on AssignTypeCode having run, as it has for elements that came through LoadCard or
    // AddElement.
    if (element->typeCode != ElementType::Text)
        return;
    for (const Placeholder& placeholder : placeholders) {
        std::string value = profile[placeholder.field];
        // A card without a work number shows the home number, else the mobile one.
        if (placeholder.field == UserProfile::WorkPhone && value.empty())
            value = profile[UserProfile::HomePhone].empty() ? profile[UserProfile::CellPhone]
                                                            : profile[UserProfile::HomePhone];
        // An empty value removes the placeholder from the text, so a card does not show the raw
        // marker for a profile field left blank.
        ReplaceAll(element->text, placeholder.text, value);
    }
}

void CPlaketsDoc::CheckSpelling()
{
    CSpellCheckCommand(*this).Run(AppFolders::BesideProgram(QStringLiteral("LDB")));
}

bool CPlaketsDoc::HasBackground() const
{
    return std::any_of(elements.begin(), elements.end(),
                       [](const auto& element) { return IsBackground(*element); });
}

void CPlaketsDoc::LoadUserProfile()
{
    profile = UserProfile::Load(Settings());
}

void CPlaketsDoc::LoadShadowDefaults()
{
    const Settings settings;
    // The setting is a COLORREF, with red in its lowest byte, while the document keeps ARGB, hence
    // the conversion. Colour and length are read independently, so one may be missing without
    // affecting the other.
    if (const auto color = settings.ReadInt(Settings::options, QStringLiteral("ShadowColor")))
        shadowColor = ColorRefToArgb(std::uint32_t(*color));
    if (const auto length = settings.ReadInt(Settings::options, QStringLiteral("ShadowLength")))
        shadowLength = *length;
}

namespace {

// Level 0 receives what is pushed; older levels move one place down and the oldest is dropped.
void ShiftIn(CPlaketsDoc::HistoryLevels& levels, ElementList newest)
{
    // Works from the last slot towards the first, so no level is overwritten before it has moved:
    // slots 0 to 3 go to 1 to 4, and what slot 4 held is lost unless the caller took it out first.
    std::move_backward(levels.begin(), levels.end() - 1, levels.end());
    levels.front() = std::move(newest);
}

// Level 0, which the caller knows is there, is taken out; the older levels move one place up and
// the oldest slot is left without a level.
ElementList ShiftOut(CPlaketsDoc::HistoryLevels& levels)
{
    ElementList newest = std::move(*levels.front());
    std::move(levels.begin() + 1, levels.end(), levels.begin());
    // A moved-from optional still has a value, so without the reset the last slot would pass for a
    // level of an empty card. From A, B, C and two free slots, A is returned and B, C and three
    // free slots remain.
    levels.back().reset();
    return newest;
}

} // namespace

CPlaketsDoc::DroppedHistory CPlaketsDoc::PushUndo(int deepCopyPictures)
{
    // The new level is built completely before the history is touched, so an exception while
    // cloning leaves both arrays as they were.
    ElementList level;
    level.reserve(elements.size());
    for (const auto& element : elements) {
        // Backgrounds are pictures too, but no effect changes them: they always share.
        const bool ownPixels = deepCopyPictures == 1 && element->GetRuntimeClass() == &CKvImage::runtimeClass;
        // The cast is valid because the runtime class was compared for identity just above.
        if (ownPixels)
            level.push_back(static_cast<const CKvImage&>(*element).CloneWithPixels());
        else
            level.push_back(element->Clone());
    }
    // The oldest level is taken out before ShiftIn would overwrite it, and the swap below leaves
    // the redo slots empty. Pushing N onto A, B, C, D, E gives N, A, B, C, D and hands E to the
    // caller.
    DroppedHistory dropped{std::exchange(undoLevels.back(), std::nullopt), {}};
    std::swap(dropped.redo, redoLevels);
    ShiftIn(undoLevels, std::move(level));
    return dropped;
}

void CPlaketsDoc::TakeBackUndo(DroppedHistory dropped)
{
    // The assignment below destroys the present elements, so no selection pointer may outlast
    // them.
    ClearSelection();
    elements = ShiftOut(undoLevels);
    // ShiftOut has just freed the last slot. In the example of PushUndo, N becomes the card, A to
    // D move up and E returns to its place, so the history is as it was before the push.
    undoLevels.back() = std::move(dropped.oldestUndo);
    redoLevels = std::move(dropped.redo);
}

void CPlaketsDoc::Undo()
{
    if (!CanUndo())
        return;
    ClearSelection();
    // The present list is moved to the redo side before the undo level replaces it. Elements
    // change lists without being cloned, so Redo brings back the same objects.
    ShiftIn(redoLevels, std::move(elements));
    elements = ShiftOut(undoLevels);
}

void CPlaketsDoc::Redo()
{
    if (!CanRedo())
        return;
    ClearSelection();
    ShiftIn(undoLevels, std::move(elements));
    elements = ShiftOut(redoLevels);
}

void CPlaketsDoc::ClearHistory()
{
    // Resetting takes the level itself away; merely emptying its list would leave CanUndo true.
    for (std::optional<ElementList>& level : undoLevels)
        level.reset();
    for (std::optional<ElementList>& level : redoLevels)
        level.reset();
}

void CPlaketsDoc::ClearSelection()
{
    selection.clear();
    tracker.Clear();
}

void CPlaketsDoc::AddToSelection(CElement* element)
{
    // Selecting A and then B gives the list B, A and the tracker A, B. Nothing checks for an
    // element that is already selected; IsSelected answers that beforehand.
    selection.insert(selection.begin(), element);
    tracker.AddElement(element);
}

bool CPlaketsDoc::IsSelected(const CElement* element) const
{
    return std::find(selection.begin(), selection.end(), element) != selection.end();
}

CElement* CPlaketsDoc::AddElement(CDocumentEdit& edit, std::unique_ptr<CElement> element, Placement placement)
{
    element->side = currentSide;
    AssignTypeCode(element.get());
    element->docShadowColor = shadowColor;
    element->docShadowLength = shadowLength;
    // Kept for the return value, because the unique_ptr is null once it has been moved into the
    // list.
    CElement* added = element.get();
    // The edit is told of the change while the list is still without the new element.
    edit.Change();
    elements.insert(placement == Placement::top ? elements.end() : elements.begin(), std::move(element));
    return added;
}

std::unique_ptr<CElement> CPlaketsDoc::TakeElement(const CElement* element)
{
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [element](const auto& held) { return held.get() == element; });
    if (found == elements.end())
        return nullptr;
    // Ownership leaves the slot before it is erased; otherwise erasing would destroy the element.
    // It therefore still exists while the selection and the tracker let go of it.
    std::unique_ptr<CElement> taken = std::move(*found);
    elements.erase(found);
    std::erase(selection, element);
    tracker.Remove(element);
    return taken;
}
