/*
 * Turns a message box request into a modal QMessageBox and maps the button that closed it back to
 * an Answer. Text and caption arrive as Windows-1252 bytes and become QString before Qt sees them.
 * The button set serves twice, to build the box and to interpret its result.
 */
#include "view/WidgetMessageBox.h"

#include "framework/Windows1252.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ButtonsOf(IMessageBox::Buttons buttons)
{
    switch (buttons) {
    case IMessageBox::Buttons::okCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case IMessageBox::Buttons::yesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case IMessageBox::Buttons::yesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case IMessageBox::Buttons::ok:
        break;
    }
    // The ok case lands here, and so would a value outside the enumeration, which still gets a box
    // with one button.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(IMessageBox::Icon icon)
{
    switch (icon) {
    case IMessageBox::Icon::information:
        return QMessageBox::Information;
    case IMessageBox::Icon::warning:
        return QMessageBox::Warning;
    case IMessageBox::Icon::error:
        return QMessageBox::Critical;
    case IMessageBox::Icon::question:
        return QMessageBox::Question;
    case IMessageBox::Icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// buttons must be the set the box was shown with. Cancel has no case of its own and falls to the
// default, where okCancel and yesNoCancel give cancel.
IMessageBox::Answer AnswerOf(int button, IMessageBox::Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return IMessageBox::Answer::ok;
    case QMessageBox::Yes:
        return IMessageBox::Answer::yes;
    case QMessageBox::No:
        return IMessageBox::Answer::no;
    default:
        // Closed with Escape or the window's close button.
        return buttons == IMessageBox::Buttons::ok      ? IMessageBox::Answer::ok
               : buttons == IMessageBox::Buttons::yesNo ? IMessageBox::Answer::no
                                                        : IMessageBox::Answer::cancel;
    }
}

} // namespace

IMessageBox::Answer CWidgetMessageBox::Show(const std::string& text, const std::string& caption,
                                            Buttons buttons, Icon icon)
{
    const QString title = caption.empty() ? QStringLiteral("Quillmark") : Windows1252::ToQString(caption);
    // exec returns only once the box is closed, so it can live on the stack. With no active window
    // the parent is null and the box stands alone.
    QMessageBox box(IconOf(icon), title, Windows1252::ToQString(text), ButtonsOf(buttons),
                    QApplication::activeWindow());
    return AnswerOf(box.exec(), buttons);
}
