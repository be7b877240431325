/*
 * Edits on one document nest through its openEdit pointer: the constructor pushes this edit and
 * the destructor pops it. Only the outermost edit records a level, marks the document modified,
 * updates views or puts back. An inner one passes its changes and its failure outward.
 */
#include "document/DocumentEdit.h"

#include "framework/CaughtException.h"

CDocumentEdit::CDocumentEdit(CPlaketsDoc& document, Undo undo)
    : document(document)
    , outer(document.openEdit)
    , undo(undo)
{
    document.openEdit = this;
}

CDocumentEdit::~CDocumentEdit()
{
    document.openEdit = outer;
    if ((committed || !changed) && !stepFailed)
        return;
    if (outer)
        outer->stepFailed = true;
    else
        PutBack();
}

void CDocumentEdit::Change()
{
    if (outer)
        outer->Change();
    else if (!changed && undo != Undo::none)
        recorded = document.PushUndo(undo == Undo::levelWithOwnPictures ? 1 : 0);
    // Set last: when PushUndo throws, the edit still counts as unchanged and nothing is put back.
    changed = true;
}

void CDocumentEdit::Commit(const CObject* hint)
{
    committed = true;
    if (outer || stepFailed)
        return;
    if (changed)
        document.SetModifiedFlag();
    document.UpdateAllViews(nullptr, hint);
}

void CDocumentEdit::PutBack() noexcept
{
    try {
        if (recorded)
            document.TakeBackUndo(std::move(*recorded));
        document.UpdateAllViews(nullptr);
    } catch (...) {
        // Unwinding goes on: the views show the card at their next paint.
        LogCaughtException("Showing the card after a failed edit");
    }
}
