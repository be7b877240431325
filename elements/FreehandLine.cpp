#include "elements/FreehandLine.h"

#include "elements/DrawingPipeline.h"
#include "elements/OutlinePen.h"
#include "elements/ShapeGeometry.h"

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
void CFreehandLine::DrawInCell(QPainter& painter, const CardLayout& layout)
{
    const DrawingPipeline drawing(*this, painter, layout);
    const QPainterPath line = ShapeGeometry::Polyline(PointsShiftedBy(drawing.CellShift()));
    UpdateBounds();
    if (shadowOn != 0)
        painter.strokePath(line.translated(drawing.ShadowOffset()), drawing.ShadowPen(DashStyle::Solid));
    painter.strokePath(line, drawing.OutlinePen());
}
