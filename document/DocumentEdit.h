#pragma once

#include "document/PlaketsDoc.h"

#include <optional>

class CObject;

// One change of a card, made in steps by a command, a gesture or a message, and seen as one: the
// undo level is recorded before the first step, and the commit marks the document modified and
// has every view show the card. An edit that ends without its commit (a step threw) leaves no
// trace of itself: the card's elements and the history are put back as they were before the edit
// (the level it recorded is taken back and the redo levels come back), the selection is emptied
// and every view shows the card. An edit that records no undo level cannot put its steps back; it
// only leaves the document's modified mark as it was.
//
// An edit opened while another one is open on the same document is a step of that one (the
// selection tracker's change is a step of the view's gesture): it records no level of its own,
// and the outer edit commits or puts back both.
class CDocumentEdit
{
public:
    enum class Undo
    {
        level,                // the element list, its pictures sharing their pixels with the card
        levelWithOwnPictures, // the same, the pictures with pixels of their own: a step changes them
        none,                 // nothing: the card size, the sides, backgrounds, options, locks
    };

    explicit CDocumentEdit(CPlaketsDoc& document, Undo undo = Undo::level);
    ~CDocumentEdit();
    CDocumentEdit(const CDocumentEdit&) = delete;
    CDocumentEdit& operator=(const CDocumentEdit&) = delete;

    // Comes before every step that changes what the card stores; the first records the undo level.
    void Change();
    // The edit is complete: a changed card is marked modified, and every view shows the card (the
    // hint names the element the edit is about, or is null). An edit in which nothing changed only
    // has the views show the card.
    void Commit(const CObject* hint = nullptr);

private:
    void PutBack() noexcept;

    CPlaketsDoc& document;
    CDocumentEdit* const outer;
    const Undo undo;
    bool changed = false;
    bool committed = false;
    // A step opened inside this edit ended without its commit: this edit cannot commit either.
    bool stepFailed = false;
    std::optional<CPlaketsDoc::DroppedHistory> recorded; // what recording the level dropped
};
