#pragma once

#include <functional>
#include <utility>

// Runs an action when the scope ends, however it ends.
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> action)
        : action(std::move(action))
    {}
    ~ScopeExit()
    {
        if (action)
            action();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    // The scope ended as planned: the action is not needed any more.
    void Dismiss() { action = nullptr; }

private:
    std::function<void()> action;
};
