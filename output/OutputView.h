#pragma once

#include <QString>

#include <memory>

class CPlaketsDoc;
class IJobProgress;

// What printing and export need of the card view they serve, which implements it: the document,
// the progress and messages of a job in its window's status bar, a repaint of the card and the
// view's command route.
class IOutputView
{
public:
    virtual ~IOutputView() = default;

    virtual CPlaketsDoc& Document() const = 0;
    // A progress from 0 to maximum in the status bar's message pane, the text left of it.
    virtual std::unique_ptr<IJobProgress> ShowProgress(const QString& text, int maximum) = 0;
    // A text in the status bar's message pane.
    virtual void ShowStatusText(const QString& text) = 0;
    virtual void RepaintCard() = 0;
    // Runs a command through the view's command route (printing's "export first" runs Export As
    // PDF there).
    virtual void RunCommand(int id) = 0;
};
