#include "dialogs/PrintingDialogs.h"

#include "dialogs/DataDialog.h"
#include "dialogs/PrintDlg.h"
#include "dialogs/PrintLayoutDlg.h"
#include "dialogs/PrintWays.h"
#include "dialogs/WidgetPrinterDialogs.h"
#include "framework/ModalDialog.h"

void InstallPrintingDialogs()
{
    static CWidgetPrinterDialogs printerDialogs;
    IPrinterDialogs::Install(&printerDialogs);
    ModalDialog<PrintOptions>::Install(&RunDataDialog<CPrintDlg, PrintOptions>);
    ModalDialog<PrintLayoutFields>::Install(&RunDataDialog<CPrintLayoutDlg, PrintLayoutFields>);
    ModalDialog<PrintWaysChoice>::Install(&RunDataDialog<CPrintWays, PrintWaysChoice>);
}
