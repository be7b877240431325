#pragma once

#include <vector>

class CElement;

// The selection tracker: the elements a selection gesture works on, in selection order, and the
// one the last hit test found. It follows the document's selection list, except while one element
// is being resized.
class CMultiRectTracker
{
public:
    // Appends the element; it becomes lastHit.
    void AddElement(CElement* element);
    void Clear();
    // Forgets an element that leaves the card.
    void Remove(const CElement* element);

    std::vector<CElement*> selected; // not owned
    CElement* lastHit = nullptr;     // not owned
};
