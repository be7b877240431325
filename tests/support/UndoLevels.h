#pragma once

#include "document/PlaketsDoc.h"

#include <algorithm>

// How many undo levels the document holds, those of an empty card included.
inline int UndoLevels(const CPlaketsDoc& document)
{
    return static_cast<int>(std::count_if(document.undoLevels.begin(), document.undoLevels.end(),
                                          [](const auto& level) { return level.has_value(); }));
}
