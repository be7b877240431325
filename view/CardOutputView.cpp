#include "view/CardOutputView.h"

#include "view/PlaketsView.h"
#include "view/StatusBarProgress.h"

CCardOutputView::CCardOutputView(CPlaketsView& view)
    : view(view)
{}

CPlaketsDoc& CCardOutputView::Document() const
{
    return *view.GetDocument();
}

std::unique_ptr<IJobProgress> CCardOutputView::ShowProgress(const QString& text, int maximum)
{
    return std::make_unique<CStatusBarProgress>(view.window(), text, maximum);
}

void CCardOutputView::ShowStatusText(const QString& text)
{
    view.SetStatusText(CPlaketsView::readyPane, text);
}

void CCardOutputView::RepaintCard()
{
    view.viewport()->update();
}

void CCardOutputView::RunCommand(int id)
{
    view.OnCommand(id);
}
