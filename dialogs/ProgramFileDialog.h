#pragma once

#include "view/WidgetFileDialog.h"

// The program's file dialogs on screen: the widget dialog, and the picture file dialog with its
// preview pane for the requests that ask for a preview.
class CProgramFileDialog : public CWidgetFileDialog
{
public:
    Result Run(const Request& request) override;
};
