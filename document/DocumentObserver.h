#pragma once

class CObject;

// A view of a document: it is told when the document changes, so it can show the change.
class CDocumentObserver
{
public:
    virtual ~CDocumentObserver() = default;

    // The document changed. The hint names what changed (an element), or is null when anything
    // may have; sender is the observer that made the change, or null.
    virtual void OnUpdate(CDocumentObserver* sender, const CObject* hint) = 0;

    // The document's title or path changed (it was saved under another name).
    virtual void OnTitleChanged() {}
};
