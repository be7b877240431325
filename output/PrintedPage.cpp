/*
 * Draws one page in three passes over the same cells: the filled frames with their marks, then the
 * elements, then the selection handles, so that each pass lies over the one before. FrontCard
 * gives a cell's place in the layout and CardShift how far the placement moves it. Frames and
 * marks go through the placement itself, while elements and handles are only shifted by that
 * distance and so keep their reading direction on a turned page. The pen and brush set at the
 * start of Draw serve the frames.
 */
#include "output/PrintedPage.h"

#include "document/PlaketsDoc.h"
#include "elements/CardOrigin.h"
#include "elements/CardSideDrawing.h"
#include "output/CellOffset.h"
#include "output/PageTrackerView.h"

#include <QPainter>

#include <algorithm>

namespace {

// Marks are 20 card units long, centred on the corner or edge they mark.
constexpr double markHalf = 10.0;

} // namespace

void PrintedPage::Draw(QPainter& painter, CPlaketsDoc& document) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QColor::fromRgba(side == 2 ? document.backSideColor : document.frontSideColor));
    painter.setPen(QPen(Qt::black, 1.0));
    // All frames come before the first element: a fill painted later could cover what a
    // neighbouring card draws beyond its edge.
    for (const SheetLayout::Cell& cell : cells)
        DrawCellFrame(painter, cell);

    for (const SheetLayout::Cell& cell : cells) {
        // The shift belongs to one cell; without the restore the shifts would add up from cell to
        // cell.
        painter.save();
        painter.translate(CardShift(cell));
        DrawCardSide(painter, document.elements, side, CellOffset(placed, cell));
        painter.restore();
    }
    DrawSelection(painter, document);
}

QRectF PrintedPage::FrontCard(const SheetLayout::Cell& cell) const
{
    const QPointF corner = CellOffset(placed, cell) + CardOrigin.ToQPointF();
    return QRectF(corner, QSizeF(placed.cardWidth, placed.cardHeight));
}

QPointF PrintedPage::CardShift(const SheetLayout::Cell& cell) const
{
    const QRectF front = FrontCard(cell);
    // mapRect gives an upright rectangle even when the placement mirrors, so its top-left is the
    // corner nearest the origin. With x turned into 850 - x, a card from 75 to 425 lands on 425 to
    // 775 and the shift is +350, without any mirroring.
    return placement.mapRect(front).topLeft() - front.topLeft();
}

void PrintedPage::DrawSelection(QPainter& painter, CPlaketsDoc& document) const
{
    // None while printing (the selection was emptied); in the print preview the handles of the
    // selected elements that the page shows, over every card, in the page's pixels.
    CMultiRectTracker shown = document.tracker;
    // Erases from the local copy, so the document's own selection stays as it is.
    if (twoSided)
        std::erase_if(shown.selected, [this](const CElement* element) { return element->side != side; });
    if (shown.selected.empty())
        return;
    // Taken before resetTransform, which would lose the way from card units to device pixels.
    const QTransform toDevice = painter.combinedTransform();
    painter.save();
    painter.resetTransform();
    for (const SheetLayout::Cell& cell : cells)
        shown.DrawSelection(painter,
                            CPageTrackerView(document, toDevice, CellOffset(placed, cell) + CardShift(cell)));
    painter.restore();
}

void PrintedPage::DrawCellFrame(QPainter& painter, const SheetLayout::Cell& cell) const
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
    if (cornerMarks) {
        mark(x - markHalf, y, x + markHalf, y);
        mark(x, y - markHalf, x, y + markHalf);
        mark(right - markHalf, bottom, right + markHalf, bottom);
        mark(right, bottom - markHalf, right, bottom + markHalf);
    }
    // Crop marks stand only along the first row and column: upright ones on the top edge of row 1,
    // level ones on the left edge of column 1. The cell in both gets all four.
    if (cropMarks) {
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
