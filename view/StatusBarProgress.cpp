#include "view/StatusBarProgress.h"

#include "view/PumpMessages.h"

namespace {

// The status bar's pane for messages and progress.
constexpr int messagePane = 0;

} // namespace

CStatusBarProgress::CStatusBarProgress(QWidget* mainWindow, const QString& text, int maximum)
    : bar(mainWindow)
{
    bar.Create(text, 100, maximum, messagePane);
}

bool CStatusBarProgress::Step(int steps)
{
    for (int step = 0; step < steps; ++step)
        bar.StepIt();
    // A close asked for meanwhile is held back and made once the job is done.
    return PumpMessages();
}

void CStatusBarProgress::SetPos(int position)
{
    bar.SetPos(position);
}

void CStatusBarProgress::Clear()
{
    bar.Clear();
}
