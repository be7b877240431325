/*
 * Carries out the document's commands by id and sets how each command is shown. OnCommand handles
 * pictures, backgrounds and spelling itself and takes other ids as tools to choose.
 * OnUpdateCommand uses the same tool table for check marks, then a table of element counts for
 * enabling, then a few commands whose text depends on the document. Both return false for an id
 * that they do not handle. Changes to the card's elements run inside a CDocumentEdit, which is
 * opened after the file dialog has given a picture and is committed last.
 */
#include "document/DocumentCommands.h"

#include "document/DocumentEdit.h"
#include "document/PictureLoading.h"
#include "document/PlaketsDoc.h"
#include "document/PropertiesSheet.h"
#include "elements/BkgImage.h"
#include "elements/CardOrigin.h"
#include "elements/KvImage.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>

using namespace CommandId;

namespace {

// Ties a command id to the value that currentTool takes. The same pair serves to choose the tool
// and to show which one is checked.
struct ToolCommand
{
    int command;
    std::uint16_t tool;
};

constexpr std::array<ToolCommand, 20> toolCommands = {{
    {ToolPointer, PointerTool},
    {InsertRectangle, ElementType::Rectangle},
    {InsertRoundRectangle, ElementType::RectRound},
    {InsertCircle, ElementType::Circle},
    {InsertDiamond, ElementType::Rhombus},
    {InsertTriangle, ElementType::Triangle},
    {InsertText, ElementType::Text},
    {InsertLine, ElementType::Line},
    {InsertFreeformLine, ElementType::FreehandLine},
    {InsertClosedCurve, ElementType::ClosedCurve},
    {InsertLeftCallout, ElementType::CalloutBL},
    {InsertRightCallout, ElementType::CalloutBR},
    {InsertSkewedRectangle, ElementType::ShapeParallelo},
    {InsertLeftArrow, ElementType::ShapeArrowL},
    {InsertStar, ElementType::ShapeStar},
    {InsertExplosion, ElementType::ShapeExplosion},
    {InsertMoon, ElementType::ShapeMoon},
    {InsertRightArrow, ElementType::ShapeArrowR},
    {InsertSun, ElementType::ShapeSun},
    // Checked while its file dialog is open.
    {InsertPicture, ElementType::KvImage},
}};

// Commands that can run only while the selection, or the card, holds a number of elements.
struct CountedCommand
{
    // Which number is tested: the size of the selection or that of the document's whole element
    // list.
    enum Counted
    {
        selected,
        onCard,
    };

    int command;
    Counted counted;
    // Both bounds are inclusive, so 1 and 1 mean exactly one element.
    std::size_t minimum;
    std::size_t maximum;
};

// The largest possible count, so the upper bound is met by every number of elements.
constexpr std::size_t any = std::numeric_limits<std::size_t>::max();

// The search stops at the first match, so an id belongs here only once. Tool ids are looked up
// earlier and would not reach this table.
constexpr std::array<CountedCommand, 28> countedCommands = {{
    {EditCut, CountedCommand::selected, 1, any},
    {EditCopy, CountedCommand::selected, 1, any},
    {ClearSelection, CountedCommand::selected, 1, any},
    {DuplicateSelection, CountedCommand::selected, 1, any},
    {Lock, CountedCommand::selected, 1, any},
    {Unlock, CountedCommand::selected, 1, any},
    {RotateClockwise, CountedCommand::selected, 1, any},
    {RotateAntiClockwise, CountedCommand::selected, 1, any},
    {CenterHorizontally, CountedCommand::selected, 1, any},
    {CenterVertically, CountedCommand::selected, 1, any},
    {CenterBoth, CountedCommand::selected, 1, any},
    {Properties, CountedCommand::selected, 1, 1},
    {MoveToFront, CountedCommand::selected, 1, 1},
    {MoveToBack, CountedCommand::selected, 1, 1},
    {MoveOneStepFront, CountedCommand::selected, 1, 1},
    {MoveOneStepBack, CountedCommand::selected, 1, 1},
    {AlignLeft, CountedCommand::selected, 2, any},
    {AlignRight, CountedCommand::selected, 2, any},
    {AlignCenter, CountedCommand::selected, 2, any},
    {AlignTop, CountedCommand::selected, 2, any},
    {AlignBottom, CountedCommand::selected, 2, any},
    {AlignMiddle, CountedCommand::selected, 2, any},
    {SameWidth, CountedCommand::selected, 2, any},
    {SameHeight, CountedCommand::selected, 2, any},
    {SameWidthAndHeight, CountedCommand::selected, 2, any},
    {SelectAll, CountedCommand::onCard, 1, any},
    {LockAll, CountedCommand::onCard, 1, any},
    {UnlockAll, CountedCommand::onCard, 1, any},
}};

// The extensions that the picture dialogs accept, compared in lower case.
bool IsPictureExtension(const QString& path)
{
    // The suffix is the part after the last dot: "photo.JPG" passes, while "photo.tiff" and a name
    // without an extension do not.
    static const QStringList accepted = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("wmf"),
                                         QStringLiteral("png")};
    return accepted.contains(QFileInfo(path).suffix().toLower());
}

// The filter of the picture file dialogs; the background dialog has always matched metafiles by
// "*.wmf*".
QString PictureFilter(const char* metafilePattern)
{
    // Labels and their patterns alternate between bars, and a double bar ends the list. A pattern
    // added here also needs its extension in IsPictureExtension, or the chosen file is turned
    // down.
    return QStringLiteral(
               "All supported formats(jpg,bmp,gif,png,wmf,tif)|*.jpg; *.jpeg; *.bmp; *.gif; *.png; ") +
           QString::fromLatin1(metafilePattern) +
           QStringLiteral(
               "; *.tif; |JPEG Files (*.jpg;*.jpeg)|*.jpg; *.jpeg|Bitmap Files (*.bmp)|*.bmp|Gif Files "
               "(*.gif)|*.gif|PNG Files (*.png)|*.png|Metafiles (*.wmf)|*.wmf|Tiff Files (*.tif)|*.tif||");
}

// The picture file dialog (with its preview pane), starting in folder: the picture of the file
// chosen, or a null image when the dialog was cancelled, the file is no picture file or it cannot
// be read (the user is told). The folder keeps the path of a picture file chosen.
QImage ChoosePicture(QString& folder, const char* metafilePattern)
{
    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::open;
    request.folder = folder;
    request.filter = PictureFilter(metafilePattern);
    request.filterIndex = 1;
    request.flags = IFileDialog::fileMustExist | IFileDialog::hideReadOnly | IFileDialog::resizable |
                    IFileDialog::picturePreview;
    const QString path = IFileDialog::Current().Run(request).path;
    // Tested before the folder is updated, so a cancelled dialog or another kind of file leaves
    // the remembered folder alone.
    if (path.isEmpty() || !IsPictureExtension(path))
        return QImage();
    // Set before loading, so the next dialog starts from this path even when the picture cannot be
    // read.
    folder = path;
    return LoadChosenPicture(path);
}

bool IsBackgroundOfSide(const CElement& element, std::int32_t side)
{
    // The runtime class must be CBkgImage itself; a class derived from it would not count as a
    // background.
    return element.GetRuntimeClass() == &CBkgImage::runtimeClass && element.side == side;
}

} // namespace

// Returns 0 for a command that chooses no tool. Both callers test the result as a condition, so a
// tool whose value is 0 would be treated as not found.
std::uint16_t CDocumentCommands::ToolOf(int commandId)
{
    const auto* found =
        std::find_if(toolCommands.begin(), toolCommands.end(),
                     [commandId](const ToolCommand& tool) { return tool.command == commandId; });
    return found == toolCommands.end() ? 0 : found->tool;
}

bool CDocumentCommands::OnCommand(int id)
{
    switch (id) {
    // InsertPicture is in the tool table too. It must be caught here, before the lookup below, or
    // it would merely become the current tool and no dialog would open.
    case InsertPicture:
        OnInsertPicture();
        return true;
    case SelectBackgroundImage:
    case InsertBackground:
        OnSelectBackground();
        return true;
    case RemoveBackground:
        OnRemoveBackground();
        return true;
    case CheckSpelling:
        document.CheckSpelling();
        return true;
    default:
        break;
    }
    if (const std::uint16_t tool = ToolOf(id)) {
        // Choosing a tool changes no element, so no edit is opened.
        document.currentTool = tool;
        return true;
    }
    return false;
}

bool CDocumentCommands::OnUpdateCommand(CCmdUI& ui)
{
    const int id = ui.Id();
    // The picture command is found here as well, which is how its button shows checked during
    // OnInsertPicture.
    if (const std::uint16_t tool = ToolOf(id)) {
        ui.SetCheck(document.currentTool == tool ? 1 : 0);
        return true;
    }
    const auto* counted = std::find_if(countedCommands.begin(), countedCommands.end(),
                                       [id](const CountedCommand& command) { return command.command == id; });
    if (counted != countedCommands.end()) {
        // The element list also holds backgrounds, so a card with nothing but a background still
        // enables SelectAll.
        const std::size_t count = counted->counted == CountedCommand::selected ? document.selection.size()
                                                                               : document.elements.size();
        // With three elements selected, Properties (1 to 1) is disabled and AlignLeft (2 or more)
        // is enabled; with one selected it is the other way round.
        ui.Enable(count >= counted->minimum && count <= counted->maximum);
        return true;
    }
    switch (id) {
    case AddRemoveBackSide:
        // The text names what the command will do next, not the present state.
        ui.SetText(document.sideCount == 2 ? "Remove Back Side of Card" : "Add Back Side of Card");
        return true;
    case SelectBackgroundImage:
        ui.SetText(document.HasBackground() ? "Change Background..." : "Select Background...");
        return true;
    case RemoveBackground:
        if (document.HasBackground())
            ui.SetText("Remove Background");
        else
            ui.Enable(false);
        return true;
    // Reported as handled with their appearance left as it is.
    case InsertBackground:
    case CheckSpelling:
        return true;
    default:
        return false;
    }
}

void CDocumentCommands::OnInsertPicture()
{
    // The picture button shows checked while the dialog is open; the pointer comes back however
    // the command ends.
    document.currentTool = ElementType::KvImage;
    struct PointerAfterwards
    {
        CPlaketsDoc& document;
        ~PointerAfterwards() { document.currentTool = PointerTool; }
    } pointerAfterwards{document};

    const QImage bitmap = ChoosePicture(AppFolders::graphicsFolder, "*.wmf");
    if (bitmap.isNull())
        return;

    // Opened only once there is a picture, so a cancelled dialog or an unreadable file starts no
    // edit.
    CDocumentEdit edit(document);
    // The document takes ownership of the new picture, placed 10 units right of and below the
    // card's corner; the plain pointer returned serves the selection, the sheet and the commit.
    CElement* inserted = document.AddElement(
        edit, std::make_unique<CKvImage>(Point(CardOrigin.x + 10, CardOrigin.y + 10), bitmap,
                                         document.cardWidth, document.cardHeight, true));
    // Cleared first, so that the new picture ends up as the only selected element.
    document.ClearSelection();
    document.AddToSelection(inserted);

    IPropertiesSheet& sheet = IPropertiesSheet::Current();
    sheet.ShowPagesFor(ElementType::KvImage);
    sheet.ShowPane();
    // The pages are chosen for the picture type before the element's values are loaded into them.
    sheet.LoadShapePages(*inserted);

    edit.Commit(inserted);
}

void CDocumentCommands::OnSelectBackground()
{
    // The old background goes only once the new one could be read.
    const QImage bitmap = ChoosePicture(AppFolders::backgroundsFolder, "*.wmf*");
    if (bitmap.isNull())
        return;
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    // Removal comes before adding, because it takes out every background of the current side and
    // could otherwise take the new one too.
    RemoveBackgrounds(edit);
    // Placed at the bottom, beneath the other elements.
    const CElement* added = document.AddElement(
        edit, std::make_unique<CBkgImage>(bitmap, document.cardWidth, document.cardHeight),
        CPlaketsDoc::Placement::bottom);
    edit.Commit(added);
}

void CDocumentCommands::OnRemoveBackground()
{
    // Like choosing a background, and unlike inserting a picture, this edit is opened with
    // Undo::none.
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    RemoveBackgrounds(edit);
    edit.Commit();
}

void CDocumentCommands::RemoveBackgrounds(CDocumentEdit& edit)
{
    // Gathered first and taken out afterwards, because removing elements while the loop walks the
    // list would invalidate its iterators.
    std::vector<const CElement*> backgrounds;
    for (const auto& element : document.elements) {
        if (IsBackgroundOfSide(*element, document.currentSide))
            backgrounds.push_back(element.get());
    }
    // Even a side without a background counts as changed.
    edit.Change();
    // Taken out of the selection too, so that nothing selected is left pointing at them.
    for (const CElement* background : backgrounds)
        document.TakeElement(background);
}
