/*
 * Passes message boxes to one current instance, which until another is installed logs the text and
 * picks an answer itself.
 */
#include "framework/MessageBox.h"

#include "framework/Seam.h"

#include <QDebug>

namespace {

class HeadlessMessageBox : public IMessageBox
{
public:
    Answer Show(const std::string& text, const std::string&, Buttons buttons, Icon) override
    {
        qWarning("message box without a display: %s", text.c_str());
        switch (buttons) {
        case Buttons::ok:
            return Answer::ok;
        case Buttons::yesNo:
            return Answer::no;
        case Buttons::okCancel:
        case Buttons::yesNoCancel:
            break;
        }
        // Both sets that reach this point have a Cancel button, so the answer is one that Offers
        // accepts.
        return Answer::cancel;
    }
};

Seam<IMessageBox>& MessageBoxSeam()
{
    // Must precede the seam that is built on it; statics are destroyed in reverse order, so it
    // also outlives the seam.
    static HeadlessMessageBox headless;
    static Seam<IMessageBox> seam(headless);
    return seam;
}

} // namespace

IMessageBox& IMessageBox::Current()
{
    return MessageBoxSeam().Current();
}

IMessageBox* IMessageBox::Install(IMessageBox* box)
{
    return MessageBoxSeam().Install(box);
}

bool IMessageBox::Offers(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::ok:
        return answer == Answer::ok;
    case Buttons::okCancel:
        return answer == Answer::ok || answer == Answer::cancel;
    case Buttons::yesNo:
        return answer == Answer::yes || answer == Answer::no;
    case Buttons::yesNoCancel:
        // Yes, No and Cancel are what remains without OK; an Answer added later would count as
        // offered here.
        return answer != Answer::ok;
    }
    // Reached only with a value that is none of the enumerators.
    return false;
}

IMessageBox::Answer ShowMessageBox(const std::string& text, IMessageBox::Buttons buttons,
                                   IMessageBox::Icon icon, const std::string& caption)
{
    return IMessageBox::Current().Show(text, caption, buttons, icon);
}
