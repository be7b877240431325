#include "view/EditHistoryCommands.h"

#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "view/PlaketsView.h"

using namespace CommandId;

CEditHistoryCommands::CEditHistoryCommands(CPlaketsView& view)
    : view(view)
{}

bool CEditHistoryCommands::OnCommand(int id)
{
    if (id != EditUndo && id != EditRedo)
        return false;
    CPlaketsDoc& document = *view.GetDocument();
    // A shortcut fires without the enabled state being checked again: an empty level restores
    // nothing and changes nothing.
    if (id == EditUndo ? !document.CanUndo() : !document.CanRedo())
        return true;
    id == EditUndo ? document.Undo() : document.Redo();
    document.UpdateAllViews(nullptr);
    document.SetModifiedFlag();
    return true;
}

bool CEditHistoryCommands::OnUpdateCommand(CCmdUI& ui)
{
    if (ui.Id() == EditUndo) {
        ui.Enable(view.GetDocument()->CanUndo());
        return true;
    }
    if (ui.Id() == EditRedo) {
        ui.Enable(view.GetDocument()->CanRedo());
        return true;
    }
    return false;
}
