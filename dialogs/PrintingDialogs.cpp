#include "dialogs/PrintingDialogs.h"

#include "dialogs/PrintDlg.h"
#include "dialogs/PrintLayoutDlg.h"
#include "dialogs/PrintWays.h"
#include "dialogs/RecordDialog.h"
#include "dialogs/WidgetPrinterDialogs.h"
#include "framework/ModalDialog.h"

void InstallPrintingDialogs()
{
    static CWidgetPrinterDialogs printerDialogs;
    IPrinterDialogs::Install(&printerDialogs);
    ModalDialog<PrintOptions>::Install(&RunRecordDialog<CPrintDlg, PrintOptions>);
    ModalDialog<PrintLayoutFields>::Install(&RunRecordDialog<CPrintLayoutDlg, PrintLayoutFields>);
    ModalDialog<PrintWaysChoice>::Install(&RunRecordDialog<CPrintWays, PrintWaysChoice>);
}
