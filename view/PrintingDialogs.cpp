#include "view/PrintingDialogs.h"

#include "framework/ModalDialog.h"
#include "view/PrintDlg.h"
#include "view/PrintLayoutDlg.h"
#include "view/PrintWays.h"
#include "view/WidgetPrinterDialogs.h"

void InstallPrintingDialogs()
{
    static CWidgetPrinterDialogs printerDialogs;
    IPrinterDialogs::Install(&printerDialogs);
    ModalDialog<PrintOptions>::Install(&CPrintDlg::RunModal);
    ModalDialog<PrintLayoutFields>::Install(&CPrintLayoutDlg::RunModal);
    ModalDialog<PrintWaysChoice>::Install(&CPrintWays::RunModal);
}
