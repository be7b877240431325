#include "view/EditHistoryCommands.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "view/PlaketsView.h"

using namespace CommandId;

CEditHistoryCommands::CEditHistoryCommands(CPlaketsView& view)
    : CViewCommandPart(view)
{}

bool CEditHistoryCommands::Run(int id)
{
    if (id != EditUndo && id != EditRedo)
        return false;
    CPlaketsDoc& document = Document();
    // A shortcut fires without the enabled state being checked again: without a level there is
    // nothing to restore and nothing changes.
    if (id == EditUndo ? !document.CanUndo() : !document.CanRedo())
        return true;
    // The history is the undo itself: it records no level of its own.
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    edit.Change();
    id == EditUndo ? document.Undo() : document.Redo();
    // The selection went with the old list: a page left showing would edit nothing.
    View().ShowElementProperties(nullptr, false);
    edit.Commit();
    return true;
}

bool CEditHistoryCommands::OnUpdateCommand(CCmdUI& ui)
{
    if (ui.Id() != EditUndo && ui.Id() != EditRedo)
        return false;
    ui.Enable(ui.Id() == EditUndo ? Document().CanUndo() : Document().CanRedo());
    return true;
}
