#pragma once

#include "output/PrinterDialogs.h"

// The print dialog and print preview on screen: Qt's QPrintDialog and QPrintPreviewDialog over
// the active window.
class CWidgetPrinterDialogs : public IPrinterDialogs
{
public:
    bool RunPrintDialog(QPrinter& printer, int lastPage) override;
    void RunPrintPreview(QPrinter& printer, const PaintPages& paint) override;
};
