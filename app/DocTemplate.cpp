/*
 * Turns a path, or an empty one for a new card, into a document window. The document is created
 * and loaded before a window exists, so a failure leaves nothing on screen. The window then takes
 * ownership of it and the main frame shows it.
 */
#include "app/DocTemplate.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "document/PlaketsDoc.h"

#include <QFileInfo>
#include <QMdiArea>

CDocTemplate::CDocTemplate(CMainFrame* frame)
    : frame(frame)
{}

CChildFrame* CDocTemplate::OpenDocumentFile(const QString& path)
{
    if (!path.isEmpty()) {
        if (CChildFrame* open = FindOpenDocument(path)) {
            frame->MdiArea()->setActiveSubWindow(open);
            return open;
        }
    }
    auto document = std::make_unique<CPlaketsDoc>();
    if (path.isEmpty()) {
        if (!document->OnNewDocument())
            return nullptr;
        // Counted only after the new card was made, so a failed attempt uses up no number.
        document->SetTitle(QStringLiteral("Untitled%1").arg(++untitledCount));
    } else {
        if (!document->OnOpenDocument(path))
            return nullptr;
        document->SetPathName(path);
    }
    auto* child = new CChildFrame(std::move(document));
    frame->AddChildFrame(child);
    return child;
}

// A relative path is made absolute first, because plain strings are compared.
CChildFrame* CDocTemplate::FindOpenDocument(const QString& path) const
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(window);
        if (child && child->GetDocument()->GetPathName() == wanted)
            return child;
    }
    return nullptr;
}
