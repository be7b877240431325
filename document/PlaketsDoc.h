#pragma once

#include "document/Document.h"
#include "document/MultiRectTracker.h"
#include "document/UserProfile.h"
#include "elements/ElementList.h"
#include "elements/ElementType.h"
#include "framework/Colors.h"
#include "framework/CommandTarget.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CDocumentEdit;

// One business card: its size, sides and side colours, the document's shadow defaults and the
// elements of both sides in drawing order, as its card file stores them; and the editing state
// that is not stored: the side being edited, the drawing tool, the selection and the user's
// profile for template placeholders.
//
// Card units are hundredths of an inch; in memory the card's corner lies at CardOrigin, in files
// at (0, 0), so reading and writing shift every element.
//
// In the command route the document follows its card view: it runs the drawing tools and the
// picture and background commands, and decides when the view's edit commands can run
// (CDocumentCommands).
class CPlaketsDoc : public CDocument, public CommandTarget
{
public:
    static constexpr std::size_t historyDepth = 5;
    // Index 0 the newest level; each level owns its elements. A slot without a value holds no
    // level, which is not the same as a level of an empty card.
    using HistoryLevels = std::array<std::optional<ElementList>, historyDepth>;
    // What recording an undo level pushed out of the history: the oldest undo level and every redo
    // level.
    struct DroppedHistory
    {
        std::optional<ElementList> oldestUndo;
        HistoryLevels redo;
    };
    // Where an element joins the card: drawn last, over everything, or first, under everything.
    enum class Placement
    {
        top,
        bottom,
    };

    // The default card (3.5 x 2 inches, front only) with the profile read from the settings. The
    // first document registers the element classes, so that any document can read.
    CPlaketsDoc();
    ~CPlaketsDoc() override;

    // A new document is the card that the new-card dialog makes (RunNewCardWizard; the default
    // blank card when it is cancelled) with the pointer tool.
    bool OnNewDocument() override;
    // The header, the elements in card-relative coordinates and the trailer. Reading adds the
    // file's elements only when the whole file has been read: a refused header (the user has
    // been told: CUserException) or a damaged file leaves the document as it was.
    void Serialize(CArchive& archive) override;
    // Writes the current header, or reads and checks one and sets the side count it holds;
    // false when the header is refused, after telling the user why.
    bool SerializeHeader(CArchive& archive);
    // Save (replace) or save a copy; without a path, the Save As dialog asks for one. A failed
    // save leaves the file on disk as it was.
    bool DoSave(const QString& path, bool replace) override;
    // Without preview: writes the card to templatePath as a template (the card file without its
    // background pictures, which stay in the document, at the head of its elements in their
    // order, however the writing ends) and returns no picture.
    //
    // With preview, on a fresh document: the new-card dialog's picture of a template: the card on
    // white, the background picture (when a path is given) stretched over it, and the front's
    // elements of the template (when a path is given) with the profile filled in, at one card
    // unit per pixel. The document keeps the template's card size and its elements, moved to
    // card-relative coordinates. A template that cannot be read throws; one whose header is
    // refused, after telling the user, leaves the card as it was.
    virtual QImage LoadOrSaveTemplate(const QString& templatePath, const QString& backgroundPath,
                                      bool preview);

    // Replaces the profile's placeholders ("{{_NAME_}}" ...) in a text element's text by the
    // profile's values; other elements stay as they are.
    void FillPlaceholders(CElement* element) const;

    // Check Spelling over the text elements of both sides, with the word database beside the program.
    void CheckSpelling();

    // The element's type code from its class name; 99 for a plain CElement.
    static void AssignTypeCode(CElement* element);
    // Whether any element of either side is a background picture.
    bool HasBackground() const;
    void LoadUserProfile();
    // The shadow defaults of the settings section "Options"; missing values keep the current.
    void LoadShadowDefaults();

    // Records the element list as the newest undo level (clones; pictures share their pixels with
    // the clones unless deepCopyPictures is 1) and drops every redo level. Five levels are kept.
    // Edits record their levels through CDocumentEdit, which keeps what this drops until it is
    // committed.
    DroppedHistory PushUndo(int deepCopyPictures = 0);
    // Swap the element list with the newest undo (redo) level; the selection is emptied. A level
    // recorded on an empty card holds no element and empties the card again; nothing happens while
    // there is no level.
    void Undo();
    void Redo();
    bool CanUndo() const { return undoLevels.front().has_value(); }
    bool CanRedo() const { return redoLevels.front().has_value(); }
    // Destroys all ten levels.
    void ClearHistory();

    // The selection: the list holds the selected elements, the one selected last first; the
    // tracker holds the same in selection order.
    void ClearSelection();
    void AddToSelection(CElement* element);
    bool IsSelected(const CElement* element) const;
    // The head of the selection list, or null.
    CElement* FirstSelected() const { return selection.empty() ? nullptr : selection.front(); }
    // Takes the element out of the element list and the selection and hands it over; null when it
    // is not in the list.
    std::unique_ptr<CElement> TakeElement(const CElement* element);
    // A step of the edit: the element joins the card on the side being edited, with its type code
    // and the document's shadow defaults. Returns the element, now the card's.
    CElement* AddElement(CDocumentEdit& edit, std::unique_ptr<CElement> element,
                         Placement placement = Placement::top);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

    std::int32_t cardWidth = 350; // 1/100 inch
    std::int32_t cardHeight = 200;
    std::int32_t cardWidthFine = 350000; // 1/100000 inch: what the card file stores
    std::int32_t cardHeightFine = 200000;
    std::int32_t sheetWidth = 850; // 1/100 inch
    std::int32_t sheetHeight = 1100;
    std::int32_t sideCount = 1; // 2 front and back; any other value (0 after a 1.x file) front only
    std::uint16_t currentTool = PointerTool;
    ElementList elements;
    std::vector<CElement*> selection; // elements of the list, not owned
    CMultiRectTracker tracker;
    HistoryLevels undoLevels;
    HistoryLevels redoLevels;
    UserProfile profile;
    ARGB frontSideColor = 0xFFFFFFFF;
    ARGB backSideColor = 0xFFFFFFFF;
    ARGB shadowColor = 0xFFC8C8C8;
    std::int32_t shadowLength = 6;
    std::int32_t currentSide = 1; // 1 front, 2 back

private:
    friend class CDocumentEdit;

    // The newest undo level becomes the element list again, in place of the one there is, and the
    // history takes back what recording that level dropped; the selection is emptied.
    void TakeBackUndo(DroppedHistory dropped);

    void SaveTemplate(const QString& path);
    QImage PreviewTemplate(const QString& templatePath, const QString& backgroundPath);
    void StoreCard(CArchive& archive);
    void LoadCard(CArchive& archive);
    // Moves every element by (dx, dy), keeping sizes; files hold card-relative coordinates.
    void ShiftElements(const ElementList& list, std::int32_t dx, std::int32_t dy);

    CDocumentEdit* openEdit = nullptr; // the edit under way, the innermost when it is a step of another
};
