/*
 * Logs each call, then takes its answer from the queue, the default or the buttons, in that order.
 * Nested instances must be destroyed in reverse order, since each reinstalls the one it replaced.
 */
#include "framework/RecordingMessageBox.h"

#include <stdexcept>

RecordingMessageBox::RecordingMessageBox()
    : previous(Install(this))
{}

RecordingMessageBox::~RecordingMessageBox()
{
    Install(previous);
}

void RecordingMessageBox::QueueAnswer(Answer answer)
{
    answers.push_back(answer);
}

IMessageBox::Answer RecordingMessageBox::Show(const std::string& text, const std::string& caption,
                                              Buttons buttons, Icon icon)
{
    calls.push_back({text, caption, buttons, icon});
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        // The call is already logged and the answer already taken, so after a throw the next call
        // gets the next answer.
        if (!Offers(buttons, answer))
            throw std::logic_error("scripted answer not offered by the message box: " + text);
        return answer;
    }
    if (defaultAnswer && Offers(buttons, *defaultAnswer))
        return *defaultAnswer;
    // A default that the buttons do not offer ends here instead of throwing.
    return Offers(buttons, Answer::ok) ? Answer::ok : Answer::yes;
}

std::vector<std::string> RecordingMessageBox::Texts() const
{
    std::vector<std::string> texts;
    for (const Call& call : calls)
        texts.push_back(call.text);
    return texts;
}
