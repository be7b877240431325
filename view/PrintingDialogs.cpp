/*
 * Connects the printing code's dialog requests to their Qt dialogs; the installed handlers are
 * what later requests run, so this has to be called before them.
 */
#include "view/PrintingDialogs.h"

#include "framework/ModalDialog.h"
#include "view/PrintDlg.h"
#include "view/PrintLayoutDlg.h"
#include "view/PrintWays.h"
#include "view/RecordDialog.h"
#include "view/WidgetPrinterDialogs.h"

void InstallPrintingDialogs()
{
    // Static because Install receives its address, which must stay valid after this function
    // returns.
    static CWidgetPrinterDialogs printerDialogs;
    IPrinterDialogs::Install(&printerDialogs);
    ModalDialog<PrintOptions>::Install(&RunRecordDialog<CPrintDlg, PrintOptions>);
    ModalDialog<PrintLayoutFields>::Install(&RunRecordDialog<CPrintLayoutDlg, PrintLayoutFields>);
    ModalDialog<PrintWaysChoice>::Install(&RunRecordDialog<CPrintWays, PrintWaysChoice>);
}
