#pragma once

#include "framework/FileDialog.h"

// The program's open and save dialogs on screen: a modal QFileDialog over the active window.
class CWidgetFileDialog : public IFileDialog
{
public:
    Result Run(const Request& request) override;
};
