#pragma once

#include "document/DocumentObserver.h"
#include "framework/CommandTarget.h"

#include <QMdiSubWindow>

#include <memory>
#include <vector>

class CPlaketsDoc;
class CPlaketsView;
class CRulerSplitterWnd;
class CRulerView;
class CTabView;
class CParentView00;

// The window of one open card document inside the main frame, always maximised. Its panes: the
// side label, the ruler corner and the horizontal ruler above; the task pane, the vertical ruler
// and the card view below. It owns its document and stands for it in the command route (Save,
// Close); closing it asks whether to keep the document's changes.
class CChildFrame : public QMdiSubWindow, public CommandTarget, public CDocumentObserver
{
    Q_OBJECT

public:
    explicit CChildFrame(std::unique_ptr<CPlaketsDoc> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CPlaketsDoc* GetDocument() const { return document.get(); }
    CPlaketsView* CardView() const { return cardView; }
    CRulerSplitterWnd* Splitter() const { return splitter; }

    // The command targets of this window before the main frame's: the active view and the
    // document.
    std::vector<CommandTarget*> CommandRoute();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;
    void OnUpdate(CDocumentObserver* sender, const CObject* hint) override;
    void OnTitleChanged() override;

signals:
    // A command started from inside the window (the task pane's links) for the main frame's route.
    void commandRequested(int id);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ActivateCardView();

    std::unique_ptr<CPlaketsDoc> document;
    CRulerSplitterWnd* splitter;
    CPlaketsView* cardView;
};
