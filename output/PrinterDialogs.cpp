#include "output/PrinterDialogs.h"

#include "framework/Seam.h"

#include <QDebug>

namespace {

class HeadlessPrinterDialogs : public IPrinterDialogs
{
public:
    bool RunPrintDialog(QPrinter&, int) override
    {
        qWarning("print dialog without a display: the job is cancelled");
        return false;
    }

    void RunPrintPreview(QPrinter&, const PaintPages&) override
    {
        qWarning("print preview without a display");
    }
};

Seam<IPrinterDialogs>& PrinterDialogsSeam()
{
    // Made before the seam that refers to it, and so destroyed after it.
    static HeadlessPrinterDialogs headless;
    static Seam<IPrinterDialogs> seam(headless);
    return seam;
}

} // namespace

IPrinterDialogs& IPrinterDialogs::Current()
{
    return PrinterDialogsSeam().Current();
}

IPrinterDialogs* IPrinterDialogs::Install(IPrinterDialogs* dialogs)
{
    return PrinterDialogsSeam().Install(dialogs);
}
