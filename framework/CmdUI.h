#pragma once

#include <optional>
#include <string>
#include <utility>

// The state of one command's menu item and button during an update pass. A command starts
// enabled and unchecked; the target that handles the command may change both, and may give the
// menu item a caption of the moment (which stays until another is given).
class CCmdUI
{
public:
    // The property of a command's action that holds the caption its update pass gave it last, so
    // that menus which show the command under texts of their own can take it up.
    static constexpr const char* captionProperty = "updateCaption";

    explicit CCmdUI(int id)
        : id(id)
    {}

    int Id() const { return id; }

    void Enable(bool on = true) { enabled = on; }
    // 0 unchecked, 1 checked (the framework's 2, indeterminate, shows as checked here).
    void SetCheck(int state = 1) { check = state; }
    void SetText(std::string caption) { text = std::move(caption); }

    bool IsEnabled() const { return enabled; }
    int Check() const { return check; }
    // The caption given during this pass, if any.
    const std::optional<std::string>& Text() const { return text; }

private:
    int id;
    bool enabled = true;
    int check = 0;
    std::optional<std::string> text;
};
