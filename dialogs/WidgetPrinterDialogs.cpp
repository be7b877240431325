/*
 * Shows Qt's print dialog and print preview as modal windows over the application's active window,
 * working on the caller's printer object.
 */
#include "dialogs/WidgetPrinterDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool CWidgetPrinterDialogs::RunPrintDialog(QPrinter& printer, int lastPage)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The page range opens as the whole document: with a lastPage of 4, pages 1 to 4 are both the
    // limits and the initial choice.
    dialog.setMinMax(1, lastPage);
    dialog.setFromTo(1, lastPage);
    // A card sheet has no selection or current page of its own to print.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

void CWidgetPrinterDialogs::RunPrintPreview(QPrinter& printer, const PaintPages& paint)
{
    QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
    // The callback is captured by reference, which holds because exec() returns only after the
    // preview closes. It runs again whenever the preview asks for its pages.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* pages) { paint(*pages); });
    preview.exec();
}
