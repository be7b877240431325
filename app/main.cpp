/*
 * Starts Qt, installs the message box and dialogs behind their shared entry points, then takes the
 * application object through start, event loop and exit.
 */
#include "app/PlaketsApp.h"
#include "app/ProgramDialogs.h"
#include "dialogs/DataDialog.h"
#include "dialogs/PDFOptionsDlg.h"
#include "dialogs/PrintingDialogs.h"
#include "dialogs/PropertyDialogs.h"
#include "dialogs/SpellCheckDlg.h"
#include "framework/ModalDialog.h"
#include "view/WidgetMessageBox.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt takes the user's locale for the C library; numbers in files and status texts keep the
    // full stop.
    std::setlocale(LC_NUMERIC, "C");

    // The message box and dialogs are handed over by address, so they are declared before the
    // application object and outlive it.
    CWidgetMessageBox messageBox;
    IMessageBox::Install(&messageBox);
    CProgramDialogs dialogs;
    ModalDialog<ExportOptions>::Install(&RunDataDialog<CPDFOptionsDlg, ExportOptions>);
    ModalDialog<SpellCheckChoice>::Install(&CSpellCheckDlg::RunModal);
    InstallPrintingDialogs();
    InstallPropertyDialogs();

    CPlaketsApp app;
    app.SetStartupDialogs(&dialogs);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    const int result = QApplication::exec();
    const int exitResult = app.ExitInstance();
    IMessageBox::Install(nullptr);
    // A non-zero code from the event loop wins; otherwise the exit step's code is returned.
    return result != 0 ? result : exitResult;
}
