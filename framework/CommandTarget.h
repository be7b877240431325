#pragma once

#include "framework/CmdUI.h"

// Something that handles commands: the card view, the document, the frame and the application.
// A command is offered to the targets in that order until one takes it; a command that no target
// takes is disabled.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    // Runs the command and returns true when this target handles it; false passes it on.
    virtual bool OnCommand(int id) = 0;

    // Returns true when this target handles the command, after setting its enabled and checked
    // state in ui when they are not the default (enabled, unchecked); false passes it on.
    virtual bool OnUpdateCommand(CCmdUI& ui) = 0;
};
