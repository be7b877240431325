#pragma once

#include "output/SheetLayout.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <vector>

class CPlaketsDoc;
class QPainter;

// One page of a print job as it is drawn, on a painter whose unit is the card unit with its origin
// at the corner of the printer's printable area: the page's cells filled in the side's colour with
// the marks asked for, the side's elements in every cell, and then the handles of the selected
// elements the page shows (none while printing, when the selection is empty). Each card lies
// where the cell formula (CellOffset) puts it, then moved by the placement, which turns a back
// page over (see CCardPrinting); the elements themselves are never mirrored.
struct PrintedPage
{
    // The job's layout with its margins measured from the printable area's corner, less the
    // card's own corner (CardOrigin), which the elements carry.
    SheetLayout placed;
    int side = 1;
    std::vector<SheetLayout::Cell> cells;
    QTransform placement;
    bool cropMarks = false;
    bool cornerMarks = false;
    // Whether the card has back elements: then only the selected elements of the page's side
    // show their handles.
    bool twoSided = false;

    void Draw(QPainter& painter, CPlaketsDoc& document) const;

private:
    // Where the cell formula puts the cell's card, as its front.
    QRectF FrontCard(const SheetLayout::Cell& cell) const;
    // How far the placement moves the cell's card from there.
    QPointF CardShift(const SheetLayout::Cell& cell) const;
    void DrawCellFrame(QPainter& painter, const SheetLayout::Cell& cell) const;
    void DrawSelection(QPainter& painter, CPlaketsDoc& document) const;
};
