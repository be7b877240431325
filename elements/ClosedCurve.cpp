#include "elements/ClosedCurve.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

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
void CClosedCurve::DrawInCell(QPainter& painter, const CardLayout& layout)
{
    const DrawingPipeline drawing(*this, painter, layout);
    const std::vector<QPointF> placed = PointsShiftedBy(drawing.CellShift());
    UpdateBounds();
    const QPainterPath closed = ShapeGeometry::Polygon(placed);
    drawing.DrawShadow(closed);
    drawing.Fill(FillKind::Polygon, closed, placed);
    drawing.Stroke(ShapeGeometry::Polyline(placed));
}
