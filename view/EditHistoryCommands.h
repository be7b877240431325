#pragma once

#include "framework/CommandTarget.h"

class CPlaketsView;

// Undo and Redo of the card view: the element list swapped with the newest undo or redo level.
// Each is enabled while that level holds elements.
class CEditHistoryCommands : public CommandTarget
{
public:
    explicit CEditHistoryCommands(CPlaketsView& view);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

private:
    CPlaketsView& view;
};
