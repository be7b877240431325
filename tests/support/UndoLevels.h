#pragma once

#include "document/PlaketsDoc.h"

// How many undo levels hold elements: the levels a test's edits recorded on a card that has some.
inline int UndoLevels(const CPlaketsDoc& document)
{
    int levels = 0;
    for (const ElementList& level : document.undoLevels)
        levels += level.empty() ? 0 : 1;
    return levels;
}
