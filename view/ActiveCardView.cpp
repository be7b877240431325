/*
 * Keeps one replaceable lookup for the whole program and calls it afresh on each request, so no
 * view pointer is cached.
 */
#include "view/ActiveCardView.h"

#include <utility>

namespace {
ActiveCardView::Lookup& CurrentLookup()
{
    static ActiveCardView::Lookup lookup;
    return lookup;
}
} // namespace

IViewMessages* ActiveCardView::Get()
{
    const Lookup& lookup = CurrentLookup();
    return lookup ? lookup() : nullptr;
}

ActiveCardView::Lookup ActiveCardView::Install(Lookup lookup)
{
    return std::exchange(CurrentLookup(), std::move(lookup));
}
