#pragma once

#include "view/ViewCommandPart.h"

// Undo and Redo of the card view: the element list swapped with the newest undo or redo level.
// Each is enabled while that level holds elements.
class CEditHistoryCommands : public CViewCommandPart
{
public:
    explicit CEditHistoryCommands(CPlaketsView& view);

    bool OnUpdateCommand(CCmdUI& ui) override;

protected:
    bool Run(int id) override;
};
