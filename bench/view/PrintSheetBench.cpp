#include "document/PlaketsDoc.h"
#include "output/CardPrinting.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Printing sheets to a PDF file as a print job does: a letter sheet of 10 cards, each card of 20
// mixed elements (shapes with solid, hatched and gradient fills, outlines, shadows and text), one
// sheet per iteration.
static void BM_PrintSheetToPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    // The view writes its default settings: keep the user's own out of it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    CPlaketsDoc document;
    AddSampleElements(document, 20);
    for (const auto& element : document.elements)
        element->side = 1;
    CPlaketsView view(&document);
    CCardPrinting& printing = *view.FindCommandPart<CCardPrinting>();

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("sheets.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter(&printer);
    const QPointF printableOffset = printer.pageRect(QPrinter::Inch).topLeft();
    const QSizeF paperSize = printer.pageLayout().fullRect(QPageLayout::Inch).size();
    bool first = true;
    for (auto _ : state) {
        if (!first)
            printer.newPage();
        first = false;
        printing.PrintSheet(painter, 2, printableOffset, paperSize);
    }
    painter.end();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintSheetToPdf)->Unit(benchmark::kMillisecond);
