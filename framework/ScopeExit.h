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
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> action;
};
