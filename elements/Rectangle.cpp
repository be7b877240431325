#include "elements/Rectangle.h"

#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ShapeGeometry.h"

const CRuntimeClass CRectangle::runtimeClass = CRuntimeClass::Of<CRectangle>("CRectangle");

CRectangle::CRectangle(const Point& from, const Point& to)
    : CElement(from, to, ElementType::Rectangle)
{
    penWidth = 1;
}

std::unique_ptr<CElement> CRectangle::Clone() const
{
    return CloneAttributes(*this);
}

void CRectangle::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    drawing.DrawShape(ShapeGeometry::Rectangle(drawing.Rect()), FillKind::Rectangle);
}
