#include "view/ExportProgress.h"

#include "view/PumpMessages.h"

namespace {

// The status bar's pane for messages and progress.
constexpr int messagePane = 0;

} // namespace

CExportProgress::CExportProgress(QWidget* mainWindow)
    : bar(mainWindow)
{}

void CExportProgress::Begin(int maximum, const QString& text)
{
    bar.Create(QString(), 100, maximum, messagePane);
    bar.SetText(text);
}

void CExportProgress::Step(int steps)
{
    for (int step = 0; step < steps; ++step)
        bar.StepIt();
    // A close asked for meanwhile is held back and made once the export is done, so the export
    // runs to its end.
    PumpMessages();
}

void CExportProgress::SetPos(int position)
{
    bar.SetPos(position);
}

void CExportProgress::Clear()
{
    bar.Clear();
}
