#pragma once

// The progress of a long print or export job, shown while the job runs. Each step lets the events
// that wait through (repaints, timers, but no user input), so the windows stay painted; a request
// to close a window meanwhile is held back and made once the job has returned.
class IJobProgress
{
public:
    virtual ~IJobProgress() = default;

    // Advances by that many steps, then lets the waiting events through. False once a close was
    // requested meanwhile, so that a job may stop early.
    virtual bool Step(int steps = 1) = 0;
    virtual void SetPos(int position) = 0;
    // Hides the progress; destroying it does too.
    virtual void Clear() = 0;
};
