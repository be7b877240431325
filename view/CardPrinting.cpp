#include "view/CardPrinting.h"

#include "document/PlaketsDoc.h"
#include "elements/CardOrigin.h"
#include "elements/CardSideDrawing.h"
#include "elements/CellOffset.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "view/ExportMessages.h"
#include "view/PageTrackerView.h"
#include "view/PaperStockLayout.h"
#include "view/PlaketsView.h"
#include "view/PrintOptions.h"
#include "view/PrintWaysChoice.h"
#include "view/PrinterDialogs.h"
#include "view/ProgressBar.h"
#include "view/PumpMessages.h"
#include "view/SharedPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <optional>

using namespace CommandId;

namespace {

// The card's corner lies half an inch into the cell's coordinates: the margins take it off.
constexpr float cardOriginInches = 0.5f;
// Marks are 20 card units long, centred on the corner or edge they mark.
constexpr double markHalf = 10.0;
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
        QPrinter own;
        job(own);
    }
}

} // namespace

CCardPrinting::CCardPrinting(CPlaketsView& view)
    : view(view)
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
    return ui.Id() == FilePrint || ui.Id() == FilePrintPreview;
}

namespace {

bool AnyBackElement(const CPlaketsDoc& document)
{
    return std::any_of(document.elements.begin(), document.elements.end(),
                       [](const auto& element) { return element->side == 2; });
}

} // namespace

void CCardPrinting::OnFilePrint()
{
    PrintWaysChoice ways;
    if (!ModalDialog<PrintWaysChoice>::Run(ways))
        return;
    if (ways.choice == PrintWaysChoice::exportFirst) {
        view.OnCommand(ExportAsPdf);
        return;
    }
    CPlaketsDoc& document = *view.GetDocument();
    view.backSideUsed = AnyBackElement(document);
    document.ClearSelection();
    view.viewport()->update();
    RunPrintOptions();
    WithPrinter([this](QPrinter& printer) {
        PrepareSheet(printer);
        if (IPrinterDialogs::Current().RunPrintDialog(printer, LastPage()))
            PrintPages(printer);
    });
}

void CCardPrinting::OnFilePrintPreview()
{
    view.backSideUsed = AnyBackElement(*view.GetDocument());
    RunPrintOptions();
    WithPrinter([this](QPrinter& printer) {
        PrepareSheet(printer);
        IPrinterDialogs::Current().RunPrintPreview(printer, [this](QPrinter& pages) {
            QPainter painter;
            if (painter.begin(&pages))
                DrawPages(painter, pages, 1, LastPage());
        });
    });
}

void CCardPrinting::RunPrintOptions()
{
    CPlaketsDoc& document = *view.GetDocument();
    // The dialog shows and corrects its distances in the display unit.
    const float factor = DisplayUnit::PerInch(UnitType);
    const bool saneSheet =
        SheetLimits::IsExtent(document.sheetWidth) && SheetLimits::IsExtent(document.sheetHeight);
    PrintOptions options;
    options.unit = UnitType;
    options.pagesToPrint = 1;
    options.rows = view.rows;
    options.columns = view.columns;
    options.startRow = view.startRow;
    options.startColumn = view.startColumn;
    options.rowGap = view.rowGap * factor;
    options.columnGap = view.columnGap * factor;
    options.topMargin = view.topMargin * factor;
    options.leftMargin = view.leftMargin * factor;
    options.cropMarks = view.cropMarks != 0;
    options.cornerMarks = view.cornerMarks != 0;
    options.cardWidth = document.cardWidth;
    options.cardHeight = document.cardHeight;
    options.sheetWidth = saneSheet ? document.sheetWidth : defaultSheetWidth;
    options.sheetHeight = saneSheet ? document.sheetHeight : defaultSheetHeight;
    if (!ModalDialog<PrintOptions>::Run(options))
        return;
    view.rows = options.rows + 1;
    view.columns = options.columns + 1;
    view.startRow = options.startRow;
    view.startColumn = options.startColumn;
    view.rowGap = options.rowGap / factor;
    view.columnGap = options.columnGap / factor;
    view.topMargin = options.topMargin / factor;
    view.leftMargin = options.leftMargin / factor;
    view.cropMarks = options.cropMarks ? 1 : 0;
    view.cornerMarks = options.cornerMarks ? 1 : 0;
    view.pagesToPrint = options.pagesToPrint;
    view.sideToPrint = options.sideToPrint;
    if (SheetLimits::IsExtent(options.sheetWidth) && SheetLimits::IsExtent(options.sheetHeight)) {
        document.sheetWidth = options.sheetWidth;
        document.sheetHeight = options.sheetHeight;
    }
}

bool CCardPrinting::BothSides() const
{
    return view.backSideUsed && view.sideToPrint == -1;
}

int CCardPrinting::LastPage() const
{
    return std::max(view.pagesToPrint * (BothSides() ? 2 : 1), 1);
}

int CCardPrinting::SideOfPage(int page) const
{
    if (!view.backSideUsed)
        return 1;
    if (view.sideToPrint == 1 || view.sideToPrint == 2)
        return view.sideToPrint;
    return page % 2 == 1 ? 1 : 2;
}

std::vector<CCardPrinting::Cell> CCardPrinting::CellsOfPage(int page) const
{
    // The back of the first sheet starts at the same cell as its front, so backs meet fronts.
    const bool firstSheet = BothSides() ? page <= 2 : page == 1;
    const int firstRow = firstSheet ? std::max(view.startRow, 1) : 1;
    const int firstColumn = firstSheet ? std::max(view.startColumn, 1) : 1;
    const int rows = std::min(view.rows, SheetLimits::mostCells);
    const int columns = std::min(view.columns, SheetLimits::mostCells);
    std::vector<Cell> cells;
    for (int row = firstRow; row <= rows; ++row)
        for (int column = row == firstRow ? firstColumn : 1; column <= columns; ++column)
            cells.push_back({row, column});
    return cells;
}

void CCardPrinting::PrintSheet(QPainter& painter, int page, const QPointF& printableOffset,
                               const QSizeF& paperSize)
{
    painter.save();
    try {
        DrawSheet(painter, page, printableOffset, paperSize);
    } catch (...) {
        ShowUnexpectedError();
    }
    painter.restore();
}

void CCardPrinting::DrawSheet(QPainter& painter, int page, const QPointF& printableOffset,
                              const QSizeF& paperSize)
{
    const QPaintDevice& device = *painter.device();
    painter.resetTransform();
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);

    view.printLeftMargin = view.leftMargin - static_cast<float>(printableOffset.x()) - cardOriginInches;
    view.printTopMargin = view.topMargin - static_cast<float>(printableOffset.y()) - cardOriginInches;
    // One card unit is a hundredth of an inch on the device.
    painter.scale(device.logicalDpiX() / 100.0, device.logicalDpiY() / 100.0);

    const CPlaketsDoc& document = *view.GetDocument();
    const int side = SideOfPage(page);
    const std::vector<Cell> cells = CellsOfPage(page);
    const QTransform placement = Placement(side, printableOffset, paperSize);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QColor::fromRgba(side == 2 ? document.backSideColor : document.frontSideColor));
    painter.setPen(QPen(Qt::black, 1.0));
    for (const Cell& cell : cells)
        DrawCellFrame(painter, cell, placement);

    for (const Cell& cell : cells) {
        painter.save();
        painter.translate(CardShift(cell, placement));
        DrawCardSide(painter, document.elements, side, LayoutOf(cell));
        painter.restore();
    }
    DrawSelection(painter, side, cells, placement);
}

CardLayout CCardPrinting::LayoutOf(const Cell& cell) const
{
    const CPlaketsDoc& document = *view.GetDocument();
    return CardLayout{cell.column, cell.row,       view.printLeftMargin, view.printTopMargin,
                      view.rowGap, view.columnGap, document.cardWidth,   document.cardHeight};
}

QTransform CCardPrinting::Placement(int side, const QPointF& printableOffset, const QSizeF& paperSize) const
{
    if (side != 2)
        return {};
    // The sheet's centre line along its long edge, in card units from the printable area's corner.
    const bool upright = paperSize.width() <= paperSize.height();
    const double centre = upright ? 50.0 * paperSize.width() - 100.0 * printableOffset.x()
                                  : 50.0 * paperSize.height() - 100.0 * printableOffset.y();
    return upright ? QTransform(-1, 0, 0, 1, 2 * centre, 0) : QTransform(1, 0, 0, -1, 0, 2 * centre);
}

QRectF CCardPrinting::FrontCard(const Cell& cell) const
{
    const CPlaketsDoc& document = *view.GetDocument();
    const QPointF corner = CellOffset(LayoutOf(cell)) + CardOrigin.ToQPointF();
    return QRectF(corner, QSizeF(document.cardWidth, document.cardHeight));
}

QPointF CCardPrinting::CardShift(const Cell& cell, const QTransform& placement) const
{
    const QRectF front = FrontCard(cell);
    return placement.mapRect(front).topLeft() - front.topLeft();
}

void CCardPrinting::DrawSelection(QPainter& painter, int side, const std::vector<Cell>& cells,
                                  const QTransform& placement) const
{
    // None while printing (the selection was emptied); in the print preview the handles of the
    // selected elements that the page shows, over every card, in the page's pixels.
    CPlaketsDoc& document = *view.GetDocument();
    CMultiRectTracker shown = document.tracker;
    if (view.backSideUsed)
        std::erase_if(shown.selected, [side](const CElement* element) { return element->side != side; });
    if (shown.selected.empty())
        return;
    const QTransform toDevice = painter.combinedTransform();
    painter.save();
    painter.resetTransform();
    for (const Cell& cell : cells)
        shown.DrawSelection(
            painter,
            CPageTrackerView(document, toDevice, CellOffset(LayoutOf(cell)) + CardShift(cell, placement)));
    painter.restore();
}

void CCardPrinting::DrawCellFrame(QPainter& painter, const Cell& cell, const QTransform& placement) const
{
    // The marks of a back page are its front's seen through the paper.
    const QRectF card = FrontCard(cell);
    const double x = card.left();
    const double y = card.top();
    const double right = card.right();
    const double bottom = card.bottom();
    const auto mark = [&](double x1, double y1, double x2, double y2) {
        painter.drawLine(placement.map(QLineF(x1, y1, x2, y2)));
    };
    painter.fillRect(placement.mapRect(card), painter.brush());
    if (view.cornerMarks) {
        mark(x - markHalf, y, x + markHalf, y);
        mark(x, y - markHalf, x, y + markHalf);
        mark(right - markHalf, bottom, right + markHalf, bottom);
        mark(right, bottom - markHalf, right, bottom + markHalf);
    }
    if (view.cropMarks) {
        if (cell.row == 1) {
            mark(x, y - markHalf, x, y + markHalf);
            mark(right, y - markHalf, right, y + markHalf);
        }
        if (cell.column == 1) {
            mark(x - markHalf, y, x + markHalf, y);
            mark(x - markHalf, bottom, x + markHalf, bottom);
        }
    }
}

void CCardPrinting::PrepareSheet(QPrinter& printer) const
{
    const CPlaketsDoc& document = *view.GetDocument();
    if (!SheetLimits::IsExtent(document.sheetWidth) || !SheetLimits::IsExtent(document.sheetHeight))
        return;
    const double width = document.sheetWidth / 100.0;
    const double height = document.sheetHeight / 100.0;
    printer.setPageSize(QPageSize(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Inch));
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CCardPrinting::PrintPages(QPrinter& printer)
{
    int first = 1;
    int last = LastPage();
    if (printer.printRange() == QPrinter::PageRange) {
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
    CProgressBar progress(view.window());
    progress.Create(QStringLiteral("Printing"), 100, copies * (last - first + 1), 0);
    bool stopped = false;
    for (int copy = 0; copy < copies && !stopped; ++copy) {
        if (copy > 0)
            printer.newPage();
        DrawPages(painter, printer, first, last, [&] {
            progress.StepIt();
            stopped = !PumpMessages();
            return !stopped;
        });
    }
    if (stopped)
        printer.abort();
    painter.end();
    progress.Clear();
}

void CCardPrinting::DrawPages(QPainter& painter, QPrinter& printer, int first, int last,
                              const std::function<bool()>& afterPage)
{
    const QPointF printableOffset = printer.pageRect(QPrinter::Inch).topLeft();
    const QSizeF paperSize = printer.pageLayout().fullRect(QPageLayout::Inch).size();
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        PrintSheet(painter, page, printableOffset, paperSize);
        if (afterPage && !afterPage())
            return;
    }
}
