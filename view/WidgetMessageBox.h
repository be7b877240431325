#pragma once

#include "framework/MessageBox.h"

// The program's message boxes on screen: a modal QMessageBox over the active window.
class CWidgetMessageBox : public IMessageBox
{
public:
    Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
};
