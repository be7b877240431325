#include "document/PlaketsDoc.h"
#include "framework/RecordingMessageBox.h"
#include "output/CardExport.h"
#include "output/PdfLibrary.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 3.5 x 2 inch card of 40 mixed elements on both sides, in a view with the default layout: a
// letter sheet of 5 rows and 2 columns. Files go to a temporary folder; the messages are answered.
struct ExportBench
{
    ExportBench()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        AddSampleElements(document, 40);
        CPdfLibrary::SetLibraryPath(QStringLiteral(QUILL_PROGRAM_DIR "/libPDFGen.so"));
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir settings;
    QTemporaryDir folder;
    RecordingMessageBox messages;
    CPlaketsDoc document;
    CPlaketsView view{&document};
    CCardExport& exporter = *view.FindCommandPart<CCardExport>();
};

} // namespace

// The front of a letter sheet of 10 cards at 300 dpi (2550 x 3300 pixels), drawn and written.
static void BM_ExportSheetAsPng(benchmark::State& state)
{
    ExportBench bench;
    for (auto _ : state)
        bench.exporter.RenderCardSides(bench.Path("sheet.png"), 3.0f, 1, false, true);
}
BENCHMARK(BM_ExportSheetAsPng)->Unit(benchmark::kMillisecond);

// One card at 300 dpi (1050 x 600 pixels) as JPEG.
static void BM_ExportCardAsJpeg(benchmark::State& state)
{
    ExportBench bench;
    for (auto _ : state)
        bench.exporter.RenderCardSides(bench.Path("card.jpg"), 3.0f, 1, true, true);
}
BENCHMARK(BM_ExportCardAsJpeg)->Unit(benchmark::kMillisecond);

// Both sides of the card at 300 dpi as a PDF of two pages, through the PDF library.
static void BM_ExportCardAsPdf(benchmark::State& state)
{
    ExportBench bench;
    for (auto _ : state)
        bench.exporter.RenderCardSides(bench.Path("card.pdf"), 3.0f, -1, true, false);
}
BENCHMARK(BM_ExportCardAsPdf)->Unit(benchmark::kMillisecond);

// Both sides of a letter sheet of 10 cards at 600 dpi, the highest resolution offered: two pages
// of 5100 x 6600 pixels through the PDF library.
static void BM_ExportSheetAsPdfAt600Dpi(benchmark::State& state)
{
    ExportBench bench;
    for (auto _ : state)
        bench.exporter.RenderCardSides(bench.Path("sheet.pdf"), 6.0f, -1, false, false);
}
BENCHMARK(BM_ExportSheetAsPdfAt600Dpi)->Unit(benchmark::kMillisecond);
