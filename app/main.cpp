#include "app/PlaketsApp.h"
#include "dialogs/PropertyDialogs.h"
#include "dialogs/SpellCheckDlg.h"
#include "framework/ModalDialog.h"
#include "view/PDFOptionsDlg.h"
#include "view/PrintingDialogs.h"
#include "view/WidgetFileDialog.h"
#include "view/WidgetMessageBox.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt takes the user's locale for the C library; numbers in files and status texts keep the
    // full stop.
    std::setlocale(LC_NUMERIC, "C");

    CWidgetMessageBox messageBox;
    CWidgetFileDialog fileDialog;
    IMessageBox::Install(&messageBox);
    IFileDialog::Install(&fileDialog);
    ModalDialog<ExportOptions>::Install(&CPDFOptionsDlg::RunModal);
    ModalDialog<SpellCheckChoice>::Install(&CSpellCheckDlg::RunModal);
    InstallPrintingDialogs();
    InstallPropertyDialogs();

    CPlaketsApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    const int result = QApplication::exec();
    const int exitResult = app.ExitInstance();
    IFileDialog::Install(nullptr);
    IMessageBox::Install(nullptr);
    return result != 0 ? result : exitResult;
}
