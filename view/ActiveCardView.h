#pragma once

#include <functional>

class IViewMessages;

// The card view that the property pages and the effect dialogs talk to: the view of the active
// document window. The main frame installs the lookup, tests install one that gives a recording
// view; without one there is no active view and the pages send nothing.
class ActiveCardView
{
public:
    using Lookup = std::function<IViewMessages*()>;

    static IViewMessages* Get();
    // Returns the lookup replaced; an empty lookup means no active view.
    static Lookup Install(Lookup lookup);
};
