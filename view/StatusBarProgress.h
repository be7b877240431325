#pragma once

#include "output/JobProgress.h"
#include "view/ProgressBar.h"

#include <QString>

class QWidget;

// The progress of a print or export job in the message pane of the main window's status bar,
// the text left of the bar. Each step lets waiting events through (repaints, timers), so the
// windows stay painted while the job runs.
class CStatusBarProgress : public IJobProgress
{
public:
    CStatusBarProgress(QWidget* mainWindow, const QString& text, int maximum);

    bool Step(int steps = 1) override;
    void SetPos(int position) override;
    // Hides the bar and gives the pane its text back.
    void Clear() override;

private:
    CProgressBar bar;
};
