#pragma once

#include <optional>

// The dialogs that start-up may show before the first document: the user profile on a first run
// and the tip of the day. Each dialog writes its own settings; the application decides whether to
// show them.
class CStartupDialogs
{
public:
    virtual ~CStartupDialogs() = default;

    // Runs the user profile dialog modally.
    virtual void ShowUserProfile() = 0;
    // Runs the tip of the day modally and returns the state of its show-at-start-up box, or
    // nothing when no tip could be shown.
    virtual std::optional<bool> ShowTipOfTheDay() = 0;
};
