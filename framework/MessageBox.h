#pragma once

#include <string>

// The program's message boxes go through the current instance: the application installs one
// built on widgets at start-up, tests install a RecordingMessageBox. Until one is installed, a
// headless stand-in logs each text and answers with the choice that changes nothing (OK for a
// lone OK button, else Cancel or No).
class IMessageBox
{
public:
    enum class Buttons
    {
        ok,
        okCancel,
        yesNo,
        yesNoCancel,
    };

    enum class Icon
    {
        none,
        information,
        warning,
        error,
        question,
    };

    enum class Answer
    {
        ok,
        cancel,
        yes,
        no,
    };

    virtual ~IMessageBox() = default;

    // Shows the text (the program's cp1252 text) and returns the button pressed. An empty caption
    // stands for the program's name.
    virtual Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) = 0;

    static IMessageBox& Current();
    // Makes box the current instance and returns the one it replaces; null puts the headless
    // stand-in back. The caller keeps ownership.
    static IMessageBox* Install(IMessageBox* box);

    // Whether the buttons offer the answer.
    static bool Offers(Buttons buttons, Answer answer);
};

// Shows a message box through the current instance.
IMessageBox::Answer ShowMessageBox(const std::string& text,
                                   IMessageBox::Buttons buttons = IMessageBox::Buttons::ok,
                                   IMessageBox::Icon icon = IMessageBox::Icon::none,
                                   const std::string& caption = std::string());
