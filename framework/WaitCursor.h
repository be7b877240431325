#pragma once

// Shows the wait cursor while it lives, over whatever cursor the application shows. Harmless
// without a GUI application (tests, tools).
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool shown = false;
};
