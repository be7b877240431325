#pragma once

#include "framework/FileDialog.h"

class QFileDialog;

// The program's open and save dialogs on screen: a modal QFileDialog over the active window.
class CWidgetFileDialog : public IFileDialog
{
public:
    Result Run(const Request& request) override;

    // Sets the dialog up for the request (title, start folder, mode, name, filters as their
    // descriptions read), runs it and reads the choice.
    static Result RunDialog(QFileDialog& dialog, const Request& request);
};
