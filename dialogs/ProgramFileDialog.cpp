#include "dialogs/ProgramFileDialog.h"

#include "dialogs/BmpDialog.h"

IFileDialog::Result CProgramFileDialog::Run(const Request& request)
{
    if (request.flags & picturePreview)
        return CBmpDialog::Run(request);
    return CWidgetFileDialog::Run(request);
}
