#include "app/ChildFrame.h"

CChildFrame::CChildFrame(QWidget* parent)
    : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

std::vector<CommandTarget*> CChildFrame::CommandRoute() const
{
    return {};
}
