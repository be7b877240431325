#pragma once

#include "view/ProgressBar.h"

#include <QString>

class QWidget;

// The progress of an export in the message pane of the main window's status bar. Each step
// lets waiting events through (repaints, timers), so the windows stay painted while the job runs.
class CExportProgress
{
public:
    explicit CExportProgress(QWidget* mainWindow);

    void Begin(int maximum, const QString& text);
    void Step(int steps = 1);
    void SetPos(int position);
    // Hides the bar and gives the pane its text back.
    void Clear();

private:
    CProgressBar bar;
};
