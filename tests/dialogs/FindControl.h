#pragma once

#include <QLatin1String>
#include <QWidget>

#include <stdexcept>
#include <string>

// The dialog's control of that object name; a test that names a control the dialog lacks fails
// with the name.
template <class Control>
Control& FindControl(const QWidget& dialog, const char* name)
{
    auto* control = dialog.findChild<Control*>(QLatin1String(name));
    if (!control)
        throw std::logic_error(std::string("no control ") + name);
    return *control;
}
