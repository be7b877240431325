#include "elements/FreehandLine.h"

#include "elements/BoundedPaint.h"
#include "elements/DrawingPipeline.h"
#include "elements/DrawnPolyline.h"
#include "elements/OutlinePen.h"

const CRuntimeClass CFreehandLine::runtimeClass = CRuntimeClass::Of<CFreehandLine>("CFreehandLine");

CFreehandLine::CFreehandLine(const Point& from, const Point& to)
    : CPointListElement(from, to, ElementType::FreehandLine)
{
    patternColor = 0xFFFF0000;
    noFill = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CFreehandLine::Clone() const
{
    return ClonePoints(*this);
}

// Never filled; the line and its shadow are drawn whatever the pen width. The turn is about the
// rectangle as it stood before the points reset it.
void CFreehandLine::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    const DrawnPolyline line(Points(), drawing.CellShift(), painter, drawing.OutlinePen());
    painter.setRenderHint(QPainter::Antialiasing, line.smooth);
    UpdateBounds();
    drawing.StrokeShadow(line.path, DashStyle::Solid);
    BoundedPaint::StrokePath(painter, line.path, drawing.OutlinePen());
}
