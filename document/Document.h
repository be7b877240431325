#pragma once

#include <QString>

#include <functional>
#include <vector>

class CArchive;
class CDocumentObserver;
class CObject;

// What every document of the program has: the file it lives in, a title, the modified flag, the
// views observing it, and the ways to start it empty, read it from a file, save it and ask
// whether to keep its changes. A document writes and reads its content in Serialize; failures
// reach the user through the message-box seam.
class CDocument
{
public:
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // The full path of the document's file, empty while it has none.
    const QString& GetPathName() const { return pathName; }
    // Takes the path (made absolute) and its file name as the title; a new path normally joins the
    // recent-file list.
    void SetPathName(const QString& path, bool addToRecentFiles = true);

    const QString& GetTitle() const { return title; }
    void SetTitle(const QString& newTitle);

    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool changed = true) { modified = changed; }

    void AddView(CDocumentObserver* view);
    void RemoveView(CDocumentObserver* view);
    const std::vector<CDocumentObserver*>& GetViews() const { return views; }
    // Tells every view but the sender that the document changed (see CDocumentObserver).
    void UpdateAllViews(CDocumentObserver* sender, const CObject* hint = nullptr);

    // A new, empty document: no path and nothing modified.
    virtual bool OnNewDocument();
    // Reads the file through Serialize. On failure the user is told why (unless the document
    // already did) and false comes back. Setting the path is the caller's.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the document to the path through Serialize. The file is replaced only when the whole
    // document has been written; on failure it stays as it was and the user is told why.
    virtual bool OnSaveDocument(const QString& path);
    // Save (replace true: the document takes the new path) or save a copy; an empty path asks
    // the user for one. Returns false when nothing was saved.
    virtual bool DoSave(const QString& path, bool replace) = 0;
    // File > Save: under the document's own path, or through DoSave's dialog while it has none or
    // its file is read-only.
    bool DoFileSave();
    // Before the document closes: when modified, asks whether to save the changes. Returns false
    // when the user cancels (or the save failed), so the document stays open.
    virtual bool SaveModified();

    // Writes the content when the archive stores, reads it when it loads.
    virtual void Serialize(CArchive& archive) = 0;

    // Where paths that join the recent-file list go; the application sets it at start-up.
    static void SetRecentFileList(std::function<void(const QString&)> addToRecentFiles);

protected:
    CDocument() = default;

    // Serialize into a temporary file that replaces the one at path only once it is complete;
    // failures throw, and the file at path stays as it was.
    void StoreToFile(const QString& path);

private:
    QString pathName;
    QString title;
    bool modified = false;
    std::vector<CDocumentObserver*> views;
};
