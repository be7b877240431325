/*
 * Draws a sheet of cards as a picture: the sheet outline first, then a grid of cell rectangles
 * laid over it. Draw works in two measures. The sheet and the cards share one scale taken from the
 * client width, while margins and gaps go through Pixels at a fixed rate that ignores that width.
 * Filled picks the brush of each cell from the start cell.
 */
#include "output/LayoutPreview.h"

#include "output/SheetLimits.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double pixelsPerInch = 15.0;
constexpr double sheetLeft = 10.0;
constexpr double sheetTop = 20.0;
const QColor sheetFill = QColor::fromRgba(0x80FFFFFF);
const QColor sheetOutline = QColor::fromRgba(0xFF000000);
const QColor cellOutline = QColor::fromRgba(0x800000A0);
const QColor cellFill = QColor::fromRgba(0x80FFFFC0);

// A length in preview pixels. The dialog corrects its fields to 0 to 15 when they are left; until
// then a value typed far out is held where it still draws.
double Pixels(float inches)
{
    // Half an inch gives 7.5 pixels, and 5000 inches is held at 1000 and gives 15000. The clamp
    // comes before the multiplication, so its bounds are in inches.
    return std::clamp(static_cast<double>(inches), -1000.0, 1000.0) * pixelsPerInch;
}

QPen OnePixelPen(const QColor& color)
{
    QPen pen(color, 1.0);
    // Qt's default bevel join would cut the corners of the rectangles.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

bool LayoutPreview::Filled(int row, int column) const
{
    // With rows or columns at 0 no start cell can pass this test, so nothing counts as filled.
    const bool startOnGrid = sheetLayout.startRow >= 1 && sheetLayout.startRow <= sheetLayout.rows &&
                             sheetLayout.startColumn >= 1 && sheetLayout.startColumn <= sheetLayout.columns;
    // With the start at row 2, column 3, cell (2, 2) stays empty while (2, 3) and (3, 1) are
    // filled.
    return startOnGrid &&
           (row > sheetLayout.startRow || (row == sheetLayout.startRow && column >= sheetLayout.startColumn));
}

void LayoutPreview::Draw(QPainter& painter, int clientWidth) const
{
    using namespace SheetLimits;
    // This must come before the divisions by sheetWidth below, and before save(), so that the
    // early return leaves no painter state unrestored.
    if (!IsExtent(sheetLayout.sheetWidth) || !IsExtent(sheetLayout.sheetHeight) ||
        !IsExtent(sheetLayout.cardWidth) || !IsExtent(sheetLayout.cardHeight))
        return;
    const double left = Pixels(sheetLayout.leftMargin);
    const double top = Pixels(sheetLayout.topMargin);
    const double gapAcross = Pixels(sheetLayout.columnGap);
    const double gapDown = Pixels(sheetLayout.rowGap);

    const double width = clientWidth - 20.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The height keeps the sheet's proportions: a client width of 190 leaves 170 pixels, so a
    // sheet of 850 by 1100 is drawn 170 by 220.
    const QRectF sheet(sheetLeft, sheetTop, width, width * sheetLayout.sheetHeight / sheetLayout.sheetWidth);
    painter.setPen(OnePixelPen(sheetOutline));
    painter.setBrush(sheetFill);
    painter.drawRect(sheet);

    // Pixels per unit of the sheet's sizes. In the same example it is 0.2, and a card of 350 by
    // 200 becomes 70 by 40.
    const double scale = width / sheetLayout.sheetWidth;
    const double cardW = sheetLayout.cardWidth * scale;
    const double cardH = sheetLayout.cardHeight * scale;
    painter.setPen(OnePixelPen(cellOutline));
    // A count of 0 leaves the bare sheet, and mostCells bounds the drawing work for a huge typed
    // count.
    for (int row = 0; row < std::min(sheetLayout.rows, mostCells); ++row) {
        for (int column = 0; column < std::min(sheetLayout.columns, mostCells); ++column) {
            const QRectF cell((cardW + gapAcross) * column + sheetLeft + left,
                              (cardH + gapDown) * row + sheetTop + top, cardW, cardH);
            // The loops count from 0 but Filled counts from 1. The brush is set for each cell
            // because the sheet's fill would otherwise stay in use.
            painter.setBrush(Filled(row + 1, column + 1) ? QBrush(cellFill) : QBrush(Qt::NoBrush));
            painter.drawRect(cell);
        }
    }
    painter.restore();
}
