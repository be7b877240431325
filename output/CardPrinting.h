#pragma once

#include "framework/CommandTarget.h"
#include "output/PrintChoices.h"
#include "output/SheetLayout.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <functional>
#include <vector>

class CPlaketsDoc;
class IOutputView;
class QPainter;
class QPrinter;
struct PrintedPage;

// Printing of card sheets and their print preview, a command part of the card view: a sheet is a
// grid of cells, one card each, placed by the layout's margins (from the paper's edge) and gaps,
// as chosen with the print options dialog. Page n of a job is one sheet; a two-sided card printed
// on both sides has its fronts on the odd pages and its backs on the even ones. The layout is the
// one the view's export shares; the sheets, marks and side are printing's own.
//
// On paper one card unit is a hundredth of an inch; the painter's origin is the corner of the
// printer's printable area, which lies some way from the paper's corner.
//
// The backs of a two-sided card are placed for a sheet turned over on its long edge: a back page
// puts each card where its front lies seen through the paper, mirrored about the sheet's centre
// line along the long edge (columns reversed on an upright sheet, rows on one lying across), so
// the sheet's margins swap sides while the elements themselves read the right way round.
class CCardPrinting : public CommandTarget
{
public:
    CCardPrinting(IOutputView& view, SheetLayout& layout);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

    // Asks how to print (or exports instead), takes the layout, then prints through the print
    // dialog. No selection handles reach the paper: the selection is emptied first.
    void OnFilePrint();
    // Takes the layout, then shows the pages in the print preview.
    void OnFilePrintPreview();
    // The print options dialog over the layout and the choices; Cancel keeps them as they were.
    void RunPrintOptions();

    // The layout printing places the cards by, shared with the export.
    SheetLayout& Layout() const { return layout; }
    // The sheets, the marks and the side the next job prints.
    PrintChoices& Choices() { return choices; }

    // The pages of a job: the sheets to print, twice as many for both sides of a two-sided card.
    int LastPage() const;
    // The side page n prints: the side chosen, or front and back in turn for both sides; a card
    // without back elements always prints its front.
    int SideOfPage(int page) const;
    // The cells page n fills, row by row: the first sheet (both its pages with both sides) from
    // the start cell, every later sheet from the first cell.
    std::vector<SheetLayout::Cell> CellsOfPage(int page) const;

    // Draws page n of the job with the painter on its device, whose printable area lies
    // printableOffset inches from the corner of a paper of paperSize inches: the cells in the
    // side's colour, the marks, then the side's elements in every cell. A failure is reported and
    // ends only this sheet.
    void PrintSheet(QPainter& painter, int page, const QPointF& printableOffset, const QSizeF& paperSize);
    // Page n as it is drawn there.
    PrintedPage PageOf(int page, const QPointF& printableOffset, const QSizeF& paperSize) const;

private:
    void DrawSheet(QPainter& painter, int page, const QPointF& printableOffset, const QSizeF& paperSize);
    // Where the page's cards go, in card units on the printable area: as the cell formula places
    // them, mirrored for a back page.
    QTransform Placement(int side, const QPointF& printableOffset, const QSizeF& paperSize) const;
    // The paper becomes the layout's sheet, turned for a sheet wider than high.
    void PrepareSheet(QPrinter& printer) const;
    // Prints the pages the print dialog chose, with progress in the status bar.
    void PrintPages(QPrinter& printer);
    // Draws pages first to last on the printer, each after the first on a new page. afterPage,
    // when given, runs after each page and stops the job by returning false.
    void DrawPages(QPainter& painter, QPrinter& printer, int first, int last,
                   const std::function<bool()>& afterPage = {});
    bool TwoSided() const;
    bool BothSides() const;

    IOutputView& view;
    SheetLayout& layout;
    PrintChoices choices;
};
