#pragma once

#include "document/DocumentObserver.h"
#include "framework/CommandTarget.h"

#include <QMdiSubWindow>

#include <memory>
#include <vector>

class CPlaketsDoc;

// The window of one open card document inside the main frame, always maximised. It owns its
// document and stands for it in the command route (Save, Save As, Close); closing it asks
// whether to keep the document's changes.
class CChildFrame : public QMdiSubWindow, public CommandTarget, public CDocumentObserver
{
    Q_OBJECT

public:
    explicit CChildFrame(std::unique_ptr<CPlaketsDoc> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CPlaketsDoc* GetDocument() const { return document.get(); }

    // The command targets of this window before the main frame's: the active view and the
    // document.
    std::vector<CommandTarget*> CommandRoute();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;
    void OnUpdate(CDocumentObserver* sender, const CObject* hint) override;
    void OnTitleChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CPlaketsDoc> document;
};
