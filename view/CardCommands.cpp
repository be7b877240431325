/*
 * Handles the commands that concern the card as a whole, turning the answer of a dialog into
 * changes to the document, the view or a file. A cancelled dialog, or a refused removal of the
 * back side, returns before anything is changed. Changes to the card run through CDocumentEdit
 * with Undo::none, with Change before the first and Commit after the last. Options are written to
 * the view as well, while the two save commands only work out a path and hand it on.
 */
#include "view/CardCommands.h"

#include "document/CardScaling.h"
#include "document/DocumentEdit.h"
#include "document/FileExtension.h"
#include "document/PlaketsDoc.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "framework/SaveLoadErrorMessage.h"
#include "framework/Settings.h"
#include "view/GeneralOptions.h"
#include "view/PlaketsView.h"
#include "view/PublicationSize.h"

#include <QCursor>
#include <QFileInfo>

using namespace CommandId;

namespace {

constexpr unsigned saveDialogFlags =
    IFileDialog::overwritePrompt | IFileDialog::hideReadOnly | IFileDialog::resizable;

// The factor from the old extent to the new one; a card that had no extent keeps its elements.
double ScaleFactor(std::int32_t newExtent, std::int32_t oldExtent)
{
    // Going from 600 to 900 gives 1.5. The test for zero avoids a division by zero.
    return oldExtent == 0 ? 1.0 : double(newExtent) / double(oldExtent);
}

// Returns a reference, so the Options sheet reads the colour of the side being shown and writes it
// back through the same choice.
ARGB& ColourOfSide(CPlaketsDoc& document)
{
    return document.currentSide == 2 ? document.backSideColor : document.frontSideColor;
}

} // namespace

CCardCommands::CCardCommands(CPlaketsView& view)
    : CViewCommandPart(view)
{}

bool CCardCommands::Run(int id)
{
    switch (id) {
    case AddRemoveBackSide:
        OnAddRemoveBackSide();
        return true;
    case ToolsOptions:
        OnToolsOptions();
        return true;
    case FileSaveAs:
        OnFileSaveAs();
        return true;
    case SaveAsTemplate:
        OnFileSaveAsTemplate();
        return true;
    default:
        return false;
    }
}

bool CCardCommands::OnUpdateCommand(CCmdUI& ui)
{
    // The back-side command's caption is the document's.
    return ui.Id() == ToolsOptions || ui.Id() == FileSaveAs || ui.Id() == SaveAsTemplate;
}

void CCardCommands::OnAddRemoveBackSide()
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    if (document.sideCount == 2) {
        if (ShowMessageBox(removeBackSideQuestion, IMessageBox::Buttons::yesNo,
                           IMessageBox::Icon::information) != IMessageBox::Answer::yes)
            return;
        edit.Change();
        // The history holds back-side elements too; none may come back.
        document.ClearHistory();
        // Gathered first, because TakeElement takes elements out of the list that this loop walks.
        std::vector<const CElement*> backSide;
        for (const auto& element : document.elements) {
            if (element->side == 2)
                backSide.push_back(element.get());
        }
        for (const CElement* element : backSide)
            document.TakeElement(element);
        document.sideCount = 1;
        // The side being shown may be the one just removed, so the view has to go back to the
        // front before the commit.
        document.currentSide = 1;
        edit.Commit();
    } else {
        edit.Change();
        document.sideCount = 2;
        // The new side shows before the message about it.
        edit.Commit();
        ShowMessageBox(backSideAddedMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::information);
    }
}

void CCardCommands::ChangeCardSize()
{
    CPlaketsDoc& document = Document();
    PublicationSize size;
    size.oldWidth = document.cardWidth;
    size.oldHeight = document.cardHeight;
    if (!ModalDialog<PublicationSize>::Run(size))
        return;
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    edit.Change();
    // Both factors come from the old size, so they are worked out before cardWidth and cardHeight
    // are overwritten. Going from 600 x 300 to 900 x 300 gives 1.5 and 1.0: elements are stretched
    // across but keep their height.
    const double sx = ScaleFactor(size.newWidth, size.oldWidth);
    const double sy = ScaleFactor(size.newHeight, size.oldHeight);
    // Curves move with their rectangles; they are not reshaped.
    for (const auto& element : document.elements) {
        // Scaling about the card's origin changes positions as well as sizes, so the layout keeps
        // its proportions: with a factor of 1.5, an edge 100 from the origin moves to 150.
        const Rect scaled = ScaledAboutCardOrigin(element->GetRect(), sx, sy);
        element->MoveTo(scaled.left, scaled.top, scaled.right, scaled.bottom);
    }
    document.cardWidth = size.newWidth;
    document.cardHeight = size.newHeight;
    // The fine sizes hold the same extents in thousandths, 900 becoming 900000, and must be
    // changed together with the whole ones.
    document.cardWidthFine = TruncatedToInt32(size.newWidth * 1000.0);
    document.cardHeightFine = TruncatedToInt32(size.newHeight * 1000.0);
    // The scroll range, the rulers and the status bar follow the new size.
    View().SetZoom(View().zoom);
    edit.Commit();
}

void CCardCommands::OnToolsOptions()
{
    CPlaketsView& view = View();
    CPlaketsDoc& document = Document();
    GeneralOptions options;
    options.gridColor = view.gridColor;
    options.backgroundColor = ColourOfSide(document);
    options.showGrid = view.showGrid;
    options.innerBorder = view.innerBorder;
    // The grid size goes to the sheet as text and is parsed again afterwards, so it can come back
    // as something that is not a number.
    options.gridSize = QString::number(view.gridSize);
    options.gridStyle = view.gridType;
    options.unitType = UnitType;
    options.showTip = Settings().GetInt(Settings::options, QStringLiteral("ShowTip"), 1);
    if (!ModalDialog<GeneralOptions>::Run(options))
        return;

    view.gridColor = options.gridColor;
    view.showGrid = options.showGrid;
    view.innerBorder = options.innerBorder;
    // A size that is no grid the view can draw keeps the one it has.
    bool isNumber = false;
    // " 20 " is read as 20; "abc", "0" or a number above largestGridSize leaves the view's grid
    // size alone.
    const int gridSize = options.gridSize.trimmed().toInt(&isNumber, 10);
    if (isNumber && gridSize > 0 && gridSize <= CPlaketsView::largestGridSize)
        view.gridSize = gridSize;
    view.showTip = options.showTip;
    view.gridType = options.gridStyle;
    // Any unit but 0 is stored as 1. It has to be set before the rulers and status texts below are
    // refreshed, as they are written in it.
    UnitType = options.unitType != 0 ? 1 : 0;
    // The rulers' labels and the status texts are in the unit.
    view.TellRulers(true, true);
    view.UpdateStatusPanes(view.zoom);
    // No mouse event brings the position here, so it is taken from the cursor and converted from
    // screen to viewport to card coordinates.
    const QPoint mouse = view.viewport()->mapFromGlobal(QCursor::pos());
    view.ShowMouseStatus(view.DeviceToLogicalPoint(DevicePoint(mouse.x(), mouse.y())));
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    edit.Change();
    ColourOfSide(document) = options.backgroundColor;
    for (const auto& element : document.elements) {
        // Elements carry their own copies of the document's shadow settings, which are brought
        // into step here.
        element->docShadowLength = document.shadowLength;
        element->docShadowColor = document.shadowColor;
    }
    edit.Commit();
    view.shadowColor = document.shadowColor;
    view.shadowLength = document.shadowLength;
    view.SaveViewSettings();
}

// "card" with kind "pdf" becomes "card.pdf", "card.v2" with "qlf" becomes "card.v2.qlf", and
// "card.pdf" with "qlf" stays as typed. Only the file name is examined, so a dot in a folder's
// name does not count, and lower-casing lets "CARD.QLF" pass as a card file.
QString CCardCommands::SaveAsTarget(const QString& typed, const QString& kind)
{
    const QString extension = GetFileExtension(QFileInfo(typed).fileName()).mid(1).toLower();
    if (extension.isEmpty())
        return typed + QLatin1Char('.') + (kind.isEmpty() ? QStringLiteral("qlf") : kind);
    if (extension != QLatin1String("qlf") && extension != QLatin1String("pdf") && !kind.isEmpty())
        return typed + QLatin1Char('.') + kind;
    return typed;
}

void CCardCommands::OnFileSaveAs()
{
    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::save;
    request.folder = AppFolders::documentsFolder;
    request.filter =
        QStringLiteral("Business Card Files(*.qlf)|*.qlf|Adobe PDF file(*.pdf)|*.pdf|All Files(*.*)|*.*||");
    request.filterIndex = 1;
    request.flags = saveDialogFlags;
    const IFileDialog::Result chosen = IFileDialog::Current().Run(request);
    if (!chosen.Accepted())
        return;
    // Keeps the whole path, not just its folder: the next dialog then opens beside that file and,
    // if it exists, offers its name.
    AppFolders::documentsFolder = chosen.path;
    // The index counts from 1 in the order of the filter string above, so the two must be changed
    // together. The third entry, all files, gives an empty kind.
    const QString kind = chosen.filterIndex == 1   ? QStringLiteral("qlf")
                         : chosen.filterIndex == 2 ? QStringLiteral("pdf")
                                                   : QString();
    const QString target = SaveAsTarget(chosen.path, kind);
    if (kind == QLatin1String("pdf"))
        View().ExportWithOptions(target, kind);
    else
        Document().DoSave(target, true);
}

void CCardCommands::OnFileSaveAsTemplate()
{
    IFileDialog::Request request;
    request.mode = IFileDialog::Mode::save;
    request.folder = AppFolders::BesideProgram(QStringLiteral("Templates"));
    request.filter = QStringLiteral("Plakets Templates(.qlt)|*.qlt");
    request.filterIndex = 1;
    // SaveAsTarget knows nothing of templates, so the extension is left to the dialog through this
    // field.
    request.defaultExtension = QStringLiteral("qlt");
    request.flags = saveDialogFlags;
    const IFileDialog::Result chosen = IFileDialog::Current().Run(request);
    if (!chosen.Accepted())
        return;
    try {
        // The false selects saving rather than loading, which is why the error text below is asked
        // for in store mode.
        Document().LoadOrSaveTemplate(chosen.path, QString(), false);
    } catch (const std::exception& error) {
        // Usually a folder that cannot be written: said plainly, not as an unexpected error.
        ShowMessageBox(SaveLoadErrorMessage(error, CArchive::Mode::store), IMessageBox::Buttons::ok,
                       IMessageBox::Icon::warning);
    }
}
