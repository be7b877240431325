/*
 * Turns the print and preview commands into painted sheets. Both commands first run the print
 * options, which store the layout, the choices and the document's sheet size; then the printer's
 * paper is set from that size, and DrawPages paints each page through PrintSheet, DrawSheet and
 * PageOf. The order matters, as PrepareSheet reads the sheet from the document, and DrawPages
 * reads the offset and paper size back from the printer. Pages count from 1, and LastPage,
 * SideOfPage and CellsOfPage must agree on what a page number means.
 */
#include "output/CardPrinting.h"

#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "output/ExportMessages.h"
#include "output/JobProgress.h"
#include "output/LayoutDialog.h"
#include "output/OutputView.h"
#include "output/PrintWaysChoice.h"
#include "output/PrintedPage.h"
#include "output/PrinterDialogs.h"
#include "output/SharedPrinter.h"
#include "output/SheetForCard.h"
#include "output/SheetLimits.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <memory>

using namespace CommandId;

namespace {

// The card's corner lies half an inch into the cell's coordinates: the margins take it off.
constexpr float cardOriginInches = 0.5f;
// A sheet used when the card's own is absurd: letter paper.
constexpr std::int32_t defaultSheetWidth = 850;
constexpr std::int32_t defaultSheetHeight = 1100;

// Runs job with the shared printer, or with one of its own when the program has none.
template <class Job>
void WithPrinter(const Job& job)
{
    if (CSharedPrinter* shared = CSharedPrinter::Current()) {
        job(shared->Printer());
    } else {
        // This printer lives just as long as the job's call, so a job must not keep the reference.
        QPrinter own;
        job(own);
    }
}

bool SaneSheet(const SheetLayout& layout)
{
    return SheetLimits::IsExtent(layout.sheetWidth) && SheetLimits::IsExtent(layout.sheetHeight);
}

} // namespace

CCardPrinting::CCardPrinting(IOutputView& view, SheetLayout& layout)
    : view(view)
    , layout(layout)
{}

bool CCardPrinting::OnCommand(int id)
{
    switch (id) {
    case FilePrint:
        OnFilePrint();
        return true;
    case FilePrintPreview:
        OnFilePrintPreview();
        return true;
    default:
        return false;
    }
}

bool CCardPrinting::OnUpdateCommand(CCmdUI& ui)
{
    // Claims the same two ids as OnCommand; a command added to one belongs in the other.
    return ui.Id() == FilePrint || ui.Id() == FilePrintPreview;
}

void CCardPrinting::OnFilePrint()
{
    PrintWaysChoice ways;
    if (!ModalDialog<PrintWaysChoice>::Run(ways))
        return;
    // The export takes over before the selection is touched or a print option is asked for.
    if (ways.choice == PrintWaysChoice::exportFirst) {
        view.RunCommand(ExportAsPdf);
        return;
    }
    view.Document().ClearSelection();
    view.RepaintCard();
    // Returns nothing about a Cancel: the print dialog still follows, with the layout and choices
    // already held.
    RunPrintOptions();
    WithPrinter([this](QPrinter& printer) {
        PrepareSheet(printer);
        if (IPrinterDialogs::Current().RunPrintDialog(printer, LastPage()))
            PrintPages(printer);
    });
}

void CCardPrinting::OnFilePrintPreview()
{
    RunPrintOptions();
    WithPrinter([this](QPrinter& printer) {
        PrepareSheet(printer);
        // The pages are drawn on the printer the preview hands over, so offset and paper size come
        // from that one.
        IPrinterDialogs::Current().RunPrintPreview(printer, [this](QPrinter& pages) {
            QPainter painter;
            if (painter.begin(&pages))
                DrawPages(painter, pages, 1, LastPage());
        });
    });
}

void CCardPrinting::RunPrintOptions()
{
    CPlaketsDoc& document = view.Document();
    SheetLayout shown = SheetForCard(layout, document);
    if (!SaneSheet(shown)) {
        shown.sheetWidth = defaultSheetWidth;
        shown.sheetHeight = defaultSheetHeight;
    }
    PrintOptions options;
    // Fills just the PrintChoices part of options; after OK the same part is copied back, while
    // the layout returns through shown.
    static_cast<PrintChoices&>(options) = choices;
    // Every job starts from one sheet.
    options.pagesToPrint = 1;
    options.unit = UnitType;
    if (!RunLayoutDialog(options, shown))
        return;
    layout = shown;
    choices = options;
    // PrepareSheet takes the paper from the document, so the chosen sheet must be stored there
    // too. A sheet outside the limits leaves the document's size unchanged.
    if (SaneSheet(shown)) {
        document.sheetWidth = shown.sheetWidth;
        document.sheetHeight = shown.sheetHeight;
    }
}

bool CCardPrinting::TwoSided() const
{
    const ElementList& elements = view.Document().elements;
    // A single element on side 2 makes the card two-sided.
    return std::any_of(elements.begin(), elements.end(),
                       [](const auto& element) { return element->side == 2; });
}

bool CCardPrinting::BothSides() const
{
    // The choice -1 asks for both sides and counts only when there is a back to print.
    return TwoSided() && choices.sideToPrint == -1;
}

int CCardPrinting::LastPage() const
{
    // Three sheets on both sides give 3 * 2 = 6 pages; a count of zero or less still gives one
    // page.
    return std::max(choices.pagesToPrint * (BothSides() ? 2 : 1), 1);
}

int CCardPrinting::SideOfPage(int page) const
{
    if (!TwoSided())
        return 1;
    if (choices.sideToPrint == 1 || choices.sideToPrint == 2)
        return choices.sideToPrint;
    // With both sides chosen, pages 1 and 2 are the front and back of the first sheet, 3 and 4
    // those of the second.
    return page % 2 == 1 ? 1 : 2;
}

std::vector<SheetLayout::Cell> CCardPrinting::CellsOfPage(int page) const
{
    // The back of the first sheet starts at the same cell as its front, so backs meet fronts.
    const bool firstSheet = BothSides() ? page <= 2 : page == 1;
    const int firstRow = firstSheet ? std::max(layout.startRow, 1) : 1;
    const int firstColumn = firstSheet ? std::max(layout.startColumn, 1) : 1;
    // The cap bounds the list of cells, however large the stored rows and columns are.
    const int rows = std::min(layout.rows, SheetLimits::mostCells);
    const int columns = std::min(layout.columns, SheetLimits::mostCells);
    std::vector<SheetLayout::Cell> cells;
    // With 2 rows, 3 columns and start cell (1, 3), the first sheet gets (1, 3), (2, 1), (2, 2)
    // and (2, 3). A start row past the last row gives an empty list.
    for (int row = firstRow; row <= rows; ++row)
        for (int column = row == firstRow ? firstColumn : 1; column <= columns; ++column)
            cells.push_back({row, column});
    return cells;
}

void CCardPrinting::PrintSheet(QPainter& painter, int page, const QPointF& printableOffset,
                               const QSizeF& paperSize)
{
    painter.save();
    // The exception ends here, so the painter's state is restored and DrawPages can go on to the
    // next page.
    try {
        DrawSheet(painter, page, printableOffset, paperSize);
    } catch (...) {
        ShowUnexpectedError();
    }
    painter.restore();
}

PrintedPage CCardPrinting::PageOf(int page, const QPointF& printableOffset, const QSizeF& paperSize) const
{
    PrintedPage shown;
    shown.placed = SheetForCard(layout, view.Document());
    // The layout's margins count from the paper's edge but the painter starts at the printable
    // corner, so the offset comes off as well. A margin of 0.5 inch with an offset of 0.25 gives
    // 0.5 - 0.25 - 0.5 = -0.25.
    shown.placed.leftMargin = layout.leftMargin - static_cast<float>(printableOffset.x()) - cardOriginInches;
    shown.placed.topMargin = layout.topMargin - static_cast<float>(printableOffset.y()) - cardOriginInches;
    shown.side = SideOfPage(page);
    shown.cells = CellsOfPage(page);
    shown.placement = Placement(shown.side, printableOffset, paperSize);
    shown.cropMarks = choices.cropMarks;
    shown.cornerMarks = choices.cornerMarks;
    shown.twoSided = TwoSided();
    return shown;
}

void CCardPrinting::DrawSheet(QPainter& painter, int page, const QPointF& printableOffset,
                              const QSizeF& paperSize)
{
    const QPaintDevice& device = *painter.device();
    painter.resetTransform();
    // The rectangle is in device pixels, so it must be filled before the scaling below.
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
    // One card unit is a hundredth of an inch on the device.
    painter.scale(device.logicalDpiX() / 100.0, device.logicalDpiY() / 100.0);
    PageOf(page, printableOffset, paperSize).Draw(painter, view.Document());
}

QTransform CCardPrinting::Placement(int side, const QPointF& printableOffset, const QSizeF& paperSize) const
{
    if (side != 2)
        return {};
    // The sheet's centre line along its long edge, in card units from the printable area's corner.
    const bool upright = paperSize.width() <= paperSize.height();
    // Paper of 8.5 by 11 inches with a left offset of 0.25 gives 425 - 25 = 400, so x becomes 800
    // - x and a point at 100 lands at 700.
    const double centre = upright ? 50.0 * paperSize.width() - 100.0 * printableOffset.x()
                                  : 50.0 * paperSize.height() - 100.0 * printableOffset.y();
    return upright ? QTransform(-1, 0, 0, 1, 2 * centre, 0) : QTransform(1, 0, 0, -1, 0, 2 * centre);
}

void CCardPrinting::PrepareSheet(QPrinter& printer) const
{
    const CPlaketsDoc& document = view.Document();
    // A sheet outside the limits leaves the printer's paper as it is.
    if (!SheetLimits::IsExtent(document.sheetWidth) || !SheetLimits::IsExtent(document.sheetHeight))
        return;
    const double width = document.sheetWidth / 100.0;
    const double height = document.sheetHeight / 100.0;
    // The shorter side goes in as the width and the orientation does the turning: a sheet of 1100
    // by 850 becomes 8.5 by 11 inch paper, landscape.
    printer.setPageSize(QPageSize(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Inch));
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CCardPrinting::PrintPages(QPrinter& printer)
{
    int first = 1;
    int last = LastPage();
    if (printer.printRange() == QPrinter::PageRange) {
        // A range of 2 to 9 in a job of 4 pages is cut to 2 to 4; one that starts past the end
        // prints nothing.
        first = std::max(printer.fromPage(), 1);
        last = std::min(printer.toPage(), last);
    }
    if (first > last)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowMessageBox("The printer could not be started.", IMessageBox::Buttons::ok,
                       IMessageBox::Icon::error);
        return;
    }
    // A printer that cannot make copies itself gets the pages again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    // Two copies of pages 2 to 4 make 2 * 3 = 6 steps, one for each afterPage call.
    const std::unique_ptr<IJobProgress> progress =
        view.ShowProgress(QStringLiteral("Printing"), copies * (last - first + 1));
    bool stopped = false;
    for (int copy = 0; copy < copies && !stopped; ++copy) {
        // DrawPages starts new pages only between its own, so the first page of a further copy
        // needs one here.
        if (copy > 0)
            printer.newPage();
        DrawPages(painter, printer, first, last, [&] {
            // The returned value ends DrawPages, while stopped ends the loop over the copies.
            stopped = !progress->Step();
            return !stopped;
        });
    }
    // Aborting comes before painter.end(), while the print run is still active.
    if (stopped)
        printer.abort();
    painter.end();
    progress->Clear();
}

void CCardPrinting::DrawPages(QPainter& painter, QPrinter& printer, int first, int last,
                              const std::function<bool()>& afterPage)
{
    // Read after the dialogs, so paper changed there is followed. fullRect takes the orientation
    // into account, which Placement depends on.
    const QPointF printableOffset = printer.pageRect(QPrinter::Inch).topLeft();
    const QSizeF paperSize = printer.pageLayout().fullRect(QPageLayout::Inch).size();
    for (int page = first; page <= last; ++page) {
        // The painter's begin() has already opened the first page.
        if (page > first)
            printer.newPage();
        PrintSheet(painter, page, printableOffset, paperSize);
        if (afterPage && !afterPage())
            return;
    }
}
