#include "elements/ClosedCurve.h"

#include "elements/DrawingPipeline.h"
#include "elements/DrawnPolyline.h"
#include "elements/FillShape.h"

const CRuntimeClass CClosedCurve::runtimeClass = CRuntimeClass::Of<CClosedCurve>("CClosedCurve");

CClosedCurve::CClosedCurve(const Point& from, const Point& to)
    : CPointListElement(from, to, ElementType::ClosedCurve)
{
    lineColor = 0xFF7F7F7F;
    patternColor = 0xFF7F7F7F;
    fillPattern = 32;
    shadowOn = 1;
    penWidth = 1;
}

std::unique_ptr<CElement> CClosedCurve::Clone() const
{
    return ClonePoints(*this);
}

// The fill and the shadow close the figure; the outline leaves the side from the last point back
// to the first open.
void CClosedCurve::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    const DrawnPolyline line(Points(), drawing.CellShift(), painter, drawing.OutlinePen());
    painter.setRenderHint(QPainter::Antialiasing, line.smooth);
    UpdateBounds();
    QPainterPath closed = line.path;
    closed.closeSubpath();
    closed.setFillRule(Qt::OddEvenFill);
    drawing.DrawShadow(closed);
    drawing.Fill(FillKind::Polygon, closed);
    drawing.Stroke(line.path);
}
