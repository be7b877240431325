#pragma once

#include <QString>

class CChildFrame;
class CMainFrame;

// The program's one kind of document: card documents, each shown in a document window of the
// main frame. New cards are named "Untitled1", "Untitled2", ...; opening a file that is open
// already brings its window forward.
class CDocTemplate
{
public:
    explicit CDocTemplate(CMainFrame* frame);

    // A new card when path is empty, else the card read from the file; null when it could not be
    // read (the user has been told why).
    CChildFrame* OpenDocumentFile(const QString& path);
    // The window of the document open from this file, or null.
    CChildFrame* FindOpenDocument(const QString& path) const;

private:
    CMainFrame* frame;
    int untitledCount = 0;
};
