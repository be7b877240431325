#pragma once

#include <QString>

#include <vector>

// The five tool bars of the main frame in the order they are created, with their buttons.
class CToolBarLayout
{
public:
    struct Bar
    {
        const char* caption;
        int windowId;             // also the command that shows or hides the bar, where it has one
        std::vector<int> buttons; // command ids; 0 is a separator
    };

    static const std::vector<Bar>& Bars();
    // The resource path of the button image of a command; empty for a command without a button.
    static QString IconPath(int id);
};
