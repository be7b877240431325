#include "document/MultiRectTracker.h"

#include <algorithm>

void CMultiRectTracker::AddElement(CElement* element)
{
    selected.push_back(element);
    lastHit = element;
}

void CMultiRectTracker::Clear()
{
    selected.clear();
}

void CMultiRectTracker::Remove(const CElement* element)
{
    std::erase(selected, element);
    if (lastHit == element)
        lastHit = nullptr;
}
