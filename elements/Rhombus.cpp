#include "elements/Rhombus.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CRhombus::runtimeClass = CRuntimeClass::Of<CRhombus>("CRhombus");

CRhombus::CRhombus(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Rhombus)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CRhombus::Clone() const
{
    return CloneAttributes(*this);
}

void CRhombus::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Rhombus(drawing.Rect()), FillKind::Rhombus);
}
