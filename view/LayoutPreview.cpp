/*
 * Paints a sheet and its grid of cards at two separate scales: sheet and cards follow the box's
 * width, while margins and gaps go through Pixels. Draw first turns away unusable sizes, then
 * paints the sheet, then the cells row by row, asking Filled for each cell's brush.
 */
#include "view/LayoutPreview.h"

#include "view/PaperStockLayout.h"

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

// A field's value in preview pixels. The dialog corrects its fields to 0 to 15 when they are left;
// until then a value typed far out is held where it still draws.
double Pixels(float displayValue, float unitFactor)
{
    // With 2.54 units per inch, a field of 5.08 gives 5.08 * 15 / 2.54 = 30 pixels. Draw has
    // already refused a factor of 0 or less, which could not divide here.
    return std::clamp(static_cast<double>(displayValue), -1000.0, 1000.0) * pixelsPerInch / unitFactor;
}

QPen OnePixelPen(const QColor& color)
{
    QPen pen(color, 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

bool LayoutPreview::Filled(int row, int column) const
{
    const bool startOnGrid = startRow >= 1 && startRow <= rows && startColumn >= 1 && startColumn <= columns;
    return startOnGrid && (row > startRow || (row == startRow && column >= startColumn));
}

void LayoutPreview::Draw(QPainter& painter, int clientWidth) const
{
    using namespace SheetLimits;
    // IsExtent also rejects 0, so sheetWidth can serve as a divisor below.
    if (!IsExtent(sheetWidth) || !IsExtent(sheetHeight) || !IsExtent(cardWidth) || !IsExtent(cardHeight) ||
        unitFactor <= 0.0f)
        return;
    const double left = Pixels(leftMargin, unitFactor);
    const double top = Pixels(topMargin, unitFactor);
    const double gapAcross = Pixels(columnGap, unitFactor);
    const double gapDown = Pixels(rowGap, unitFactor);

    const double width = clientWidth - 20.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF sheet(sheetLeft, sheetTop, width, width * sheetHeight / sheetWidth);
    painter.setPen(OnePixelPen(sheetOutline));
    painter.setBrush(sheetFill);
    painter.drawRect(sheet);

    // For a box 190 wide and a sheet of 850 by 1100, width is 170 and the scale 0.2, so a card of
    // 350 by 200 becomes 70 by 40 pixels.
    const double scale = width / sheetWidth;
    const double cardW = cardWidth * scale;
    const double cardH = cardHeight * scale;
    painter.setPen(OnePixelPen(cellOutline));
    for (int row = 0; row < std::min(rows, mostCells); ++row) {
        for (int column = 0; column < std::min(columns, mostCells); ++column) {
            const QRectF cell((cardW + gapAcross) * column + sheetLeft + left,
                              (cardH + gapDown) * row + sheetTop + top, cardW, cardH);
            painter.setBrush(Filled(row + 1, column + 1) ? QBrush(cellFill) : QBrush(Qt::NoBrush));
            painter.drawRect(cell);
        }
    }
    painter.restore();
}
