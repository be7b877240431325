#include "app/ChildFrame.h"

#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"

#include <QCloseEvent>

using namespace CommandId;

CChildFrame::CChildFrame(std::unique_ptr<CPlaketsDoc> document, QWidget* parent)
    : QMdiSubWindow(parent)
    , document(std::move(document))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/quilldesk.svg")));
    this->document->AddView(this);
    OnTitleChanged();
}

CChildFrame::~CChildFrame()
{
    // The panes observe the document: they go before it does.
    delete widget();
    document->RemoveView(this);
}

std::vector<CommandTarget*> CChildFrame::CommandRoute()
{
    return {this};
}

bool CChildFrame::OnCommand(int id)
{
    switch (id) {
    case FileSave:
        document->DoFileSave();
        return true;
    case FileSaveAs:
        document->DoSave(QString(), true);
        return true;
    case FileClose:
        close();
        return true;
    default:
        return false;
    }
}

bool CChildFrame::OnUpdateCommand(CCmdUI& ui)
{
    return ui.Id() == FileSave || ui.Id() == FileSaveAs || ui.Id() == FileClose;
}

void CChildFrame::OnUpdate(CDocumentObserver*, const CObject*) {}

void CChildFrame::OnTitleChanged()
{
    setWindowTitle(document->GetTitle());
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!document->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
