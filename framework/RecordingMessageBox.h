#pragma once

#include "framework/MessageBox.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// A message box for tests: it records every call and answers from a script. It is the current
// instance while it lives and puts back the previous one when it goes.
class RecordingMessageBox : public IMessageBox
{
public:
    struct Call
    {
        std::string text;
        std::string caption;
        Buttons buttons;
        Icon icon;
    };

    RecordingMessageBox();
    ~RecordingMessageBox() override;
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

    // The next calls are answered in this order. An answer that the buttons of its call do not
    // offer is a mistake in the test and throws std::logic_error.
    void QueueAnswer(Answer answer);
    // The answer once the queue is empty, wherever the buttons offer it; otherwise, and without
    // one, the first button (OK or Yes).
    void SetDefaultAnswer(Answer answer) { defaultAnswer = answer; }

    Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;

    const std::vector<Call>& Calls() const { return calls; }
    // The texts shown, in order.
    std::vector<std::string> Texts() const;

private:
    IMessageBox* previous;
    std::deque<Answer> answers;
    std::optional<Answer> defaultAnswer;
    std::vector<Call> calls;
};
