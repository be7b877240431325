#pragma once

#include "framework/CmdUI.h"
#include "framework/CommandTarget.h"

// The application end of the command route for frame tests: handles nothing, so only the frame's
// own commands are enabled.
class NoCommands : public CommandTarget
{
public:
    bool OnCommand(int) override { return false; }
    bool OnUpdateCommand(CCmdUI&) override { return false; }
};
