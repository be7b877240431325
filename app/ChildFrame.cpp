/*
 * Puts one document window together and ties its lifetime to that of its document. The constructor
 * takes over the document, hangs the panes into the splitter and routes their clicks back to the
 * card view. Commands reach the window after the view and the document have declined them, and a
 * close request passes through closeEvent, which can refuse it.
 */
#include "app/ChildFrame.h"

#include "app/ParentView.h"
#include "app/ParentView00.h"
#include "app/RulerSplitterWnd.h"
#include "app/RulerView.h"
#include "app/TabView.h"
#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "view/PlaketsView.h"

#include <QCloseEvent>

using namespace CommandId;

// The parameter is empty once it has been moved from, so the body and the later initializers use
// this->document. The member is declared before cardView and is therefore set when the view is
// built.
CChildFrame::CChildFrame(std::unique_ptr<CPlaketsDoc> document, QWidget* parent)
    : QMdiSubWindow(parent)
    , document(std::move(document))
    , splitter(new CRulerSplitterWnd)
    , cardView(new CPlaketsView(this->document.get()))
{
    // Closing deletes the window and with it the document it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/quilldesk.svg")));
    this->document->AddView(this);

    auto* sideLabel = new CParentView00;
    auto* corner = new CParentView;
    auto* horizontalRuler = new CRulerView(cardView);
    auto* verticalRuler = new CRulerView(cardView);
    auto* taskPane = new CTabView(this->document.get(), cardView, sideLabel);
    splitter->SetPane(0, 0, sideLabel);
    splitter->SetPane(0, 1, corner);
    splitter->SetPane(0, 2, horizontalRuler);
    splitter->SetPane(1, 0, taskPane);
    splitter->SetPane(1, 1, verticalRuler);
    splitter->SetPane(1, 2, cardView);
    horizontalRuler->SetRulerZoom(IRuler::horizontal, 1.0f);
    verticalRuler->SetRulerZoom(IRuler::vertical, 1.0f);
    cardView->SetRulers(horizontalRuler, verticalRuler);
    setWidget(splitter);

    // A click on any small pane hands the keyboard back to the card view.
    connect(sideLabel, &CClickPane::clicked, this, &CChildFrame::ActivateCardView);
    connect(corner, &CClickPane::clicked, this, &CChildFrame::ActivateCardView);
    connect(horizontalRuler, &CClickPane::clicked, this, &CChildFrame::ActivateCardView);
    connect(verticalRuler, &CClickPane::clicked, this, &CChildFrame::ActivateCardView);
    connect(taskPane, &CTabView::activated, this, &CChildFrame::ActivateCardView);
    connect(cardView, &CPlaketsView::commandRequested, this, &CChildFrame::commandRequested);

    // Runs last, when the view has its rulers and its place in the splitter.
    cardView->OnInitialUpdate();
    OnTitleChanged();
}

// The base class would delete the splitter only after the document member is gone, hence the
// explicit delete here.
CChildFrame::~CChildFrame()
{
    // The panes observe the document: they go before it does.
    delete widget();
    document->RemoveView(this);
}

std::vector<CommandTarget*> CChildFrame::CommandRoute()
{
    return {cardView, document.get(), this};
}

void CChildFrame::ActivateCardView()
{
    cardView->setFocus();
}

// False hands the command on to the next target of the route. FileClose goes through close(), so
// it meets the same question as the window's close button.
bool CChildFrame::OnCommand(int id)
{
    switch (id) {
    case FileSave:
        document->DoFileSave();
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
    return ui.Id() == FileSave || ui.Id() == FileClose;
}

// This window follows only the document's title.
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
