#pragma once

#include "framework/CommandTarget.h"

#include <QMdiSubWindow>

#include <vector>

// The window of one open card document inside the main frame, always maximised.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr);

    // The command targets of this window before the main frame's: the active view and the
    // document.
    std::vector<CommandTarget*> CommandRoute() const;
};
